<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Usage: quillaby [OPTION]...
A limited-overs cricket match, one over per press.
</source>
        <extracomment>--help, its first lines: how to start the game, and what it is.</extracomment>
        <translation>ಬಳಕೆ: quillaby [ಆಯ್ಕೆ]...
ಸೀಮಿತ ಓವರ್‌ಗಳ ಕ್ರಿಕೆಟ್ ಪಂದ್ಯ, ಪ್ರತಿ ಬಾರಿ ಕೀ ಒತ್ತಿದಾಗ ಒಂದು ಓವರ್.
</translation>
    </message>
    <message>
        <source>  -h, --help       show this help and exit
  -v, --version    show the version and exit
</source>
        <extracomment>--help, the game&apos;s own options; keep the options and the columns as they are.</extracomment>
        <translation>  -h, --help       ಈ ಸಹಾಯವನ್ನು ತೋರಿಸಿ ನಿರ್ಗಮಿಸು
  -v, --version    ಆವೃತ್ತಿಯನ್ನು ತೋರಿಸಿ ನಿರ್ಗಮಿಸು
</translation>
    </message>
    <message>
        <source>Qt&apos;s options work too, such as -platform NAME (wayland, xcb) and -style NAME.
</source>
        <extracomment>--help, on the toolkit&apos;s own options; keep the options and NAME as they are.</extracomment>
        <translation>Qt ಆಯ್ಕೆಗಳೂ ಕೆಲಸ ಮಾಡುತ್ತವೆ, ಉದಾ. -platform NAME (wayland, xcb) ಮತ್ತು -style NAME.
</translation>
    </message>
    <message>
        <source>Keys in an innings window, for a screen reader:
  S                say the whole board: the total, wickets, overs and rate;
                   in the chase also the target, runs needed and overs left
  R                say the last announcement again
</source>
        <extracomment>--help, the two keys of an innings window; S and R stay the same keys in every language. Keep each line under 80 columns.</extracomment>
        <translation>ಇನಿಂಗ್ಸ್ ವಿಂಡೋದಲ್ಲಿ ಸ್ಕ್ರೀನ್ ರೀಡರ್‌ಗಾಗಿ ಕೀಲಿಗಳು:
  S                ಸಂಪೂರ್ಣ ಸ್ಕೋರ್‌ಬೋರ್ಡ್ ಹೇಳುತ್ತದೆ: ಒಟ್ಟು ಸ್ಕೋರ್, ವಿಕೆಟ್,
                   ಓವರ್, ರನ್ ರೇಟ್; ಬೆನ್ನಟ್ಟುವಾಗ ಗುರಿ, ಬೇಕಾದ ರನ್
                   ಮತ್ತು ಉಳಿದ ಓವರ್‌ಗಳನ್ನೂ
  R                ಕೊನೆಯ ಪ್ರಕಟಣೆಯನ್ನು ಮತ್ತೆ ಹೇಳುತ್ತದೆ
</translation>
    </message>
    <message>
        <source>The game reads and writes no files. See quillaby(6) for how to play.
</source>
        <extracomment>--help, the last line; quillaby(6) is the manual page.</extracomment>
        <translation>ಈ ಆಟ ಯಾವುದೇ ಫೈಲ್ ಓದುವುದಿಲ್ಲ, ಬರೆಯುವುದಿಲ್ಲ. ಹೇಗೆ ಆಡುವುದು ಎಂದು
quillaby(6) ನಲ್ಲಿ ನೋಡಿ.
</translation>
    </message>
</context>
<context>
    <name>runtime::MessageBox</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of the game&apos;s message boxes.</extracomment>
        <translation>ಸರಿ</translation>
    </message>
</context>
<context>
    <name>screens::AggressionBar</name>
    <message>
        <source>Aggression</source>
        <extracomment>The accessible name of the aggression bar on both innings windows.</extracomment>
        <translation>ಆಕ್ರಮಣಶೀಲತೆ</translation>
    </message>
    <message>
        <source>Level 1 scores 1 to 3 runs an over, level 2 3 to 6, level 3 6 to 11. The higher the level, the likelier an over ends in a wicket, a no ball or a wide.</source>
        <extracomment>The accessible description of the aggression bar, read when it takes the focus.</extracomment>
        <translation>ಮಟ್ಟ 1ರಲ್ಲಿ ಪ್ರತಿ ಓವರ್‌ಗೆ 1ರಿಂದ 3 ರನ್, ಮಟ್ಟ 2ರಲ್ಲಿ 3ರಿಂದ 6, ಮಟ್ಟ 3ರಲ್ಲಿ 6ರಿಂದ 11. ಮಟ್ಟ ಹೆಚ್ಚಾದಷ್ಟೂ ಓವರ್ ವಿಕೆಟ್, ನೋ ಬಾಲ್ ಅಥವಾ ವೈಡ್‌ನೊಂದಿಗೆ ಕೊನೆಗೊಳ್ಳುವ ಸಾಧ್ಯತೆ ಹೆಚ್ಚು.</translation>
    </message>
    <message>
        <source>level %1 of %2</source>
        <extracomment>The aggression bar&apos;s value as a screen reader says it; %1 is the level (1 to 3), %2 the highest level (3).</extracomment>
        <translation>ಮಟ್ಟ %1 (%2ರಲ್ಲಿ)</translation>
    </message>
</context>
<context>
    <name>screens::InningsScreen</name>
    <message>
        <source>Runs This Over</source>
        <extracomment>Heading above the box that shows the latest over&apos;s runs or its event.</extracomment>
        <translation>ಈ ಓವರ್‌ನ ರನ್</translation>
    </message>
    <message>
        <source>Total Score</source>
        <extracomment>Heading of the innings&apos; total runs on the scoreboard.</extracomment>
        <translation>ಒಟ್ಟು ಸ್ಕೋರ್</translation>
    </message>
    <message>
        <source>Total Overs</source>
        <extracomment>Heading of the overs bowled so far on the scoreboard.</extracomment>
        <translation>ಒಟ್ಟು ಓವರ್</translation>
    </message>
    <message>
        <source>R.P.O.</source>
        <extracomment>Heading of the runs per over on the scoreboard; a short abbreviation (little room).</extracomment>
        <translation>ರನ್ ರೇಟ್</translation>
    </message>
    <message>
        <source>Wickets</source>
        <extracomment>Heading of the wickets fallen on the scoreboard.</extracomment>
        <translation>ವಿಕೆಟ್</translation>
    </message>
    <message>
        <source>&amp;Next Ball</source>
        <extracomment>The button that plays one over; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation>ಮುಂದಿನ ಎಸೆತ (&amp;N)</translation>
    </message>
    <message>
        <source>Quillaby - %1&apos;s Innings</source>
        <extracomment>The caption of an innings window; %1 is the batting side&apos;s name.</extracomment>
        <translation>Quillaby - %1 ತಂಡದ ಇನಿಂಗ್ಸ್</translation>
    </message>
    <message>
        <source>Out!</source>
        <extracomment>Shown in the over box when the over cost a wicket.</extracomment>
        <translation>ಔಟ್!</translation>
    </message>
    <message>
        <source>No Ball!</source>
        <extracomment>Shown in the over box when the over was a no ball (played again).</extracomment>
        <translation>ನೋ ಬಾಲ್!</translation>
    </message>
    <message>
        <source>Wide Ball!</source>
        <extracomment>Shown in the over box when the over was a wide (played again).</extracomment>
        <translation>ವೈಡ್ ಬಾಲ್!</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s).</source>
        <extracomment>Said after an over that brought runs and no event; %n is the runs.</extracomment>
        <translation>
            <numerusform>%n ರನ್.</numerusform>
            <numerusform>%n ರನ್.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said on the S key: %1 is the batting side, %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over.</extracomment>
        <translation>
            <numerusform>%1: %n ಓವರ್ ಬಳಿಕ %3 ವಿಕೆಟ್‌ಗೆ %2 ರನ್, ರನ್ ರೇಟ್ %4.</numerusform>
            <numerusform>%1: %n ಓವರ್‌ಗಳ ಬಳಿಕ %3 ವಿಕೆಟ್‌ಗೆ %2 ರನ್, ರನ್ ರೇಟ್ %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for 0 after %n over(s), %2 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said after each over while no wicket has fallen: %1 is the total, %n the overs bowled, %2 the runs per over as the board shows it. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>%n ಓವರ್ ಬಳಿಕ ವಿಕೆಟ್ ನಷ್ಟವಿಲ್ಲದೆ %1 ರನ್, ರನ್ ರೇಟ್ %2.</numerusform>
            <numerusform>%n ಓವರ್‌ಗಳ ಬಳಿಕ ವಿಕೆಟ್ ನಷ್ಟವಿಲ್ಲದೆ %1 ರನ್, ರನ್ ರೇಟ್ %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for %2 after %n over(s), %3 an over.</source>
        <extracomment>Said after each over: %1 is the total, %2 the wickets fallen, %n the overs bowled, %3 the runs per over as the board shows it.</extracomment>
        <translation>
            <numerusform>%n ಓವರ್ ಬಳಿಕ %2 ವಿಕೆಟ್‌ಗೆ %1 ರನ್, ರನ್ ರೇಟ್ %3.</numerusform>
            <numerusform>%n ಓವರ್‌ಗಳ ಬಳಿಕ %2 ವಿಕೆಟ್‌ಗೆ %1 ರನ್, ರನ್ ರೇಟ್ %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for 0 after %n over(s), %3 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said on the S key while no wicket has fallen: %1 is the batting side, %2 the total, %n the overs bowled, %3 the runs per over. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>%1: %n ಓವರ್ ಬಳಿಕ ವಿಕೆಟ್ ನಷ್ಟವಿಲ್ಲದೆ %2 ರನ್, ರನ್ ರೇಟ್ %3.</numerusform>
            <numerusform>%1: %n ಓವರ್‌ಗಳ ಬಳಿಕ ವಿಕೆಟ್ ನಷ್ಟವಿಲ್ಲದೆ %2 ರನ್, ರನ್ ರೇಟ್ %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMain</name>
    <message>
        <source>India</source>
        <comment>a side in both team lists</comment>
        <translation>ಭಾರತ</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>a side in both team lists</comment>
        <translation>ಆಸ್ಟ್ರೇಲಿಯಾ</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <comment>a side in both team lists</comment>
        <translation>ಬಾಂಗ್ಲಾದೇಶ</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>a side in both team lists</comment>
        <translation>ನ್ಯೂಜಿಲೆಂಡ್</translation>
    </message>
    <message>
        <source>South Africa</source>
        <comment>a side in both team lists</comment>
        <translation>ದಕ್ಷಿಣ ಆಫ್ರಿಕಾ</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <comment>a side in both team lists</comment>
        <translation>ಪಾಕಿಸ್ತಾನ</translation>
    </message>
    <message>
        <source>Kenya</source>
        <comment>a side in both team lists</comment>
        <translation>ಕೀನ್ಯಾ</translation>
    </message>
    <message>
        <source>Scotland</source>
        <comment>a side in both team lists</comment>
        <translation>ಸ್ಕಾಟ್ಲೆಂಡ್</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <comment>a side in both team lists</comment>
        <translation>ಜಿಂಬಾಬ್ವೆ</translation>
    </message>
    <message>
        <source>England</source>
        <comment>a side in both team lists</comment>
        <translation>ಇಂಗ್ಲೆಂಡ್</translation>
    </message>
    <message>
        <source>West Indies</source>
        <comment>a side in both team lists</comment>
        <translation>ವೆಸ್ಟ್ ಇಂಡೀಸ್</translation>
    </message>
    <message>
        <source>Team 1</source>
        <extracomment>Label above the box of the side batting first.</extracomment>
        <translation>ತಂಡ 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <extracomment>Label above the box of the side batting second.</extracomment>
        <translation>ತಂಡ 2</translation>
    </message>
    <message>
        <source>Overs</source>
        <extracomment>Label beside the overs per innings (5 to 50).</extracomment>
        <translation>ಓವರ್‌ಗಳು</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The button that starts the match; keep the &amp; before the letter S (Alt+S), or add &quot;(&amp;S)&quot; after the text where the script has no S.</extracomment>
        <translation>ಆರಂಭಿಸಿ (&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>%n over(s)</source>
        <extracomment>Said when the overs per innings change; %n is the overs.</extracomment>
        <translation>
            <numerusform>%n ಓವರ್</numerusform>
            <numerusform>%n ಓವರ್‌ಗಳು</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMatch2</name>
    <message>
        <source>Batting first</source>
        <extracomment>The accessible description of the side batting first&apos;s name, top right of the chase.</extracomment>
        <translation>ಮೊದಲು ಬ್ಯಾಟ್ ಮಾಡಿದ ತಂಡ</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>The accessible description of the target figure, top right of the chase.</extracomment>
        <translation>ಗುರಿ</translation>
    </message>
    <message numerus="yes">
        <source>%1 needed in %n over(s).</source>
        <extracomment>Said after each over of the chase, right after what the over brought, and on the S key: %1 is the runs still needed to pass the target, %n the overs left.</extracomment>
        <translation>
            <numerusform>%n ಓವರ್‌ನಲ್ಲಿ %1 ರನ್ ಬೇಕು.</numerusform>
            <numerusform>%n ಓವರ್‌ಗಳಲ್ಲಿ %1 ರನ್ ಬೇಕು.</numerusform>
        </translation>
    </message>
    <message>
        <source>Overs Completed. Innings Over!</source>
        <extracomment>Message box when the chase&apos;s overs are used up.</extracomment>
        <translation>ಓವರ್‌ಗಳು ಮುಗಿದವು. ಇನಿಂಗ್ಸ್ ಮುಕ್ತಾಯ!</translation>
    </message>
    <message>
        <source>All Out. Innings Over!</source>
        <extracomment>Message box when the chase has lost its tenth wicket.</extracomment>
        <translation>ಆಲೌಟ್. ಇನಿಂಗ್ಸ್ ಮುಕ್ತಾಯ!</translation>
    </message>
    <message>
        <source>You won. Match Over!</source>
        <extracomment>Message box when the chase has passed the target.</extracomment>
        <translation>ನೀವು ಗೆದ್ದಿರಿ. ಪಂದ್ಯ ಮುಕ್ತಾಯ!</translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n wickets. </source>
        <extracomment>The result when the chase passed the target: %1 the chasing side, %2 the side batting first, %n the wickets the chase had in hand (1 to 10). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 ತಂಡ %n&#xa0;ವಿಕೆಟ್ ಅಂತರದಿಂದ %2 ತಂಡವನ್ನು ಸೋಲಿಸಿತು. </numerusform>
            <numerusform>%1 ತಂಡ %n&#xa0;ವಿಕೆಟ್‌ಗಳ ಅಂತರದಿಂದ %2 ತಂಡವನ್ನು ಸೋಲಿಸಿತು. </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 tied the match. </source>
        <extracomment>The result when the totals are level: %1 the side batting first, %2 the chasing side. Keep the space at the end.</extracomment>
        <translation>%1 ಮತ್ತು %2 ತಂಡಗಳ ನಡುವಿನ ಪಂದ್ಯ ಟೈ ಆಯಿತು. </translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n runs. </source>
        <extracomment>The result when the chase fell short: %1 the side batting first, %2 the chasing side, %n the runs it was short of the first side&apos;s total by (1 or more). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 ತಂಡ %n&#xa0;ರನ್ ಅಂತರದಿಂದ %2 ತಂಡವನ್ನು ಸೋಲಿಸಿತು. </numerusform>
            <numerusform>%1 ತಂಡ %n&#xa0;ರನ್‌ಗಳ ಅಂತರದಿಂದ %2 ತಂಡವನ್ನು ಸೋಲಿಸಿತು. </numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s innings. Aggression level %2 of %3.</source>
        <extracomment>Said as the chase opens, after the first innings&apos; final score: %1 is the chasing side, %2 the aggression level the chase starts at, %3 the highest level (3).</extracomment>
        <translation>%1 ತಂಡದ ಇನಿಂಗ್ಸ್. ಆಕ್ರಮಣಶೀಲತೆಯ ಮಟ್ಟ %2 (%3ರಲ್ಲಿ).</translation>
    </message>
    <message>
        <source>%1 made %2.</source>
        <extracomment>Said on the S key in the chase, after the score: %1 is the side batting first, %2 its total.</extracomment>
        <translation>%1 ತಂಡ %2 ರನ್ ಗಳಿಸಿತು.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s),</source>
        <comment>before the need</comment>
        <extracomment>Said after an over that brought runs and no event, straight before what the chase still needs (&quot;1 run, 5 needed in 4 overs.&quot;), or as the chase opens, before what the side batting first made; %n is the runs. End with the comma that leads into it.</extracomment>
        <translation>
            <numerusform>%n ರನ್,</numerusform>
            <numerusform>%n ರನ್,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 made %2, %3 needed in %n over(s).</source>
        <extracomment>Said as the chase opens, right after the first innings&apos; last over (&quot;1 run, India made 5, 6 needed in 5 overs.&quot;): %1 is the side batting first, %2 its total, %3 the runs the chase needs to pass that total, %n the overs of the chase. Kept to one sentence, so that a listener hears the need as soon as it can be said.</extracomment>
        <translation>
            <numerusform>%1 ತಂಡ %2 ರನ್ ಗಳಿಸಿತು, %n ಓವರ್‌ನಲ್ಲಿ %3 ರನ್ ಬೇಕು.</numerusform>
            <numerusform>%1 ತಂಡ %2 ರನ್ ಗಳಿಸಿತು, %n ಓವರ್‌ಗಳಲ್ಲಿ %3 ರನ್ ಬೇಕು.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCResult</name>
    <message>
        <source>&amp;New Match</source>
        <extracomment>The button that goes back to the setup for the next match; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation>ಹೊಸ ಪಂದ್ಯ (&amp;N)</translation>
    </message>
    <message>
        <source>Quillaby - Match Results</source>
        <extracomment>The caption of the result window; Quillaby is the game&apos;s name.</extracomment>
        <translation>Quillaby - ಪಂದ್ಯದ ಫಲಿತಾಂಶ</translation>
    </message>
</context>
</TS>
