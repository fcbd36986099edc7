<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Usage: quillaby [OPTION]...
A limited-overs cricket match, one over per press.
</source>
        <extracomment>--help, its first lines: how to start the game, and what it is.</extracomment>
        <translation>Matumizi: quillaby [CHAGUO]...
Mechi ya kriketi ya ova zenye kikomo, ova moja kila unapobonyeza.
</translation>
    </message>
    <message>
        <source>  -h, --help       show this help and exit
  -v, --version    show the version and exit
</source>
        <extracomment>--help, the game&apos;s own options; keep the options and the columns as they are.</extracomment>
        <translation>  -h, --help       onyesha msaada huu kisha utoke
  -v, --version    onyesha toleo kisha utoke
</translation>
    </message>
    <message>
        <source>Qt&apos;s options work too, such as -platform NAME (wayland, xcb) and -style NAME.
</source>
        <extracomment>--help, on the toolkit&apos;s own options; keep the options and NAME as they are.</extracomment>
        <translation>Machaguo ya Qt yenyewe yanafanya kazi pia, kama -platform NAME (wayland, xcb)
na -style NAME.
</translation>
    </message>
    <message>
        <source>Keys in an innings window, for a screen reader:
  S                say the whole board: the total, wickets, overs and rate;
                   in the chase also the target, runs needed and overs left
  R                say the last announcement again
</source>
        <extracomment>--help, the two keys of an innings window; S and R stay the same keys in every language. Keep each line under 80 columns.</extracomment>
        <translation>Vitufe katika dirisha la zamu, kwa kisoma skrini:
  S                soma ubao wote wa matokeo: jumla, wiketi, ova na kasi ya
                   mikimbio; wakati wa kufukuzia pia lengo, mikimbio
                   inayohitajika na ova zilizobaki
  R                rudia tangazo la mwisho
</translation>
    </message>
    <message>
        <source>The game reads and writes no files. See quillaby(6) for how to play.
</source>
        <extracomment>--help, the last line; quillaby(6) is the manual page.</extracomment>
        <translation>Mchezo huu hausomi wala hauandiki faili yoyote. Tazama quillaby(6) kujua
jinsi ya kucheza.
</translation>
    </message>
</context>
<context>
    <name>runtime::MessageBox</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of the game&apos;s message boxes.</extracomment>
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>screens::AggressionBar</name>
    <message>
        <source>Aggression</source>
        <extracomment>The accessible name of the aggression bar on both innings windows.</extracomment>
        <translation>Ushambuliaji</translation>
    </message>
    <message>
        <source>Level 1 scores 1 to 3 runs an over, level 2 3 to 6, level 3 6 to 11. The higher the level, the likelier an over ends in a wicket, a no ball or a wide.</source>
        <extracomment>The accessible description of the aggression bar, read when it takes the focus.</extracomment>
        <translation>Kiwango 1 huleta mikimbio 1 hadi 3 kwa ova, kiwango 2 huleta 3 hadi 6, kiwango 3 huleta 6 hadi 11. Kadiri kiwango kinavyopanda, ndivyo ova inavyoelekea zaidi kuisha kwa wiketi, mpira batili au mpira mpana.</translation>
    </message>
    <message>
        <source>level %1 of %2</source>
        <extracomment>The aggression bar&apos;s value as a screen reader says it; %1 is the level (1 to 3), %2 the highest level (3).</extracomment>
        <translation>kiwango %1 kati ya %2</translation>
    </message>
</context>
<context>
    <name>screens::InningsScreen</name>
    <message>
        <source>Runs This Over</source>
        <extracomment>Heading above the box that shows the latest over&apos;s runs or its event.</extracomment>
        <translation>Mikimbio ya ova hii</translation>
    </message>
    <message>
        <source>Total Score</source>
        <extracomment>Heading of the innings&apos; total runs on the scoreboard.</extracomment>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>Total Overs</source>
        <extracomment>Heading of the overs bowled so far on the scoreboard.</extracomment>
        <translation>Ova</translation>
    </message>
    <message>
        <source>R.P.O.</source>
        <extracomment>Heading of the runs per over on the scoreboard; a short abbreviation (little room).</extracomment>
        <translation>Kasi</translation>
    </message>
    <message>
        <source>Wickets</source>
        <extracomment>Heading of the wickets fallen on the scoreboard.</extracomment>
        <translation>Wiketi</translation>
    </message>
    <message>
        <source>&amp;Next Ball</source>
        <extracomment>The button that plays one over; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation>Mpira u&amp;naofuata</translation>
    </message>
    <message>
        <source>Quillaby - %1&apos;s Innings</source>
        <extracomment>The caption of an innings window; %1 is the batting side&apos;s name.</extracomment>
        <translation>Quillaby - Zamu ya %1</translation>
    </message>
    <message>
        <source>Out!</source>
        <extracomment>Shown in the over box when the over cost a wicket.</extracomment>
        <translation>Ametolewa!</translation>
    </message>
    <message>
        <source>No Ball!</source>
        <extracomment>Shown in the over box when the over was a no ball (played again).</extracomment>
        <translation>Mpira batili!</translation>
    </message>
    <message>
        <source>Wide Ball!</source>
        <extracomment>Shown in the over box when the over was a wide (played again).</extracomment>
        <translation>Mpira mpana!</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s).</source>
        <extracomment>Said after an over that brought runs and no event; %n is the runs.</extracomment>
        <translation>
            <numerusform>Mkimbio %n.</numerusform>
            <numerusform>Mikimbio %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said on the S key: %1 is the batting side, %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over.</extracomment>
        <translation>
            <numerusform>%1: jumla %2 kwa wiketi %3 baada ya ova %n, %4 kwa ova.</numerusform>
            <numerusform>%1: jumla %2 kwa wiketi %3 baada ya ova %n, %4 kwa ova.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for 0 after %n over(s), %2 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said after each over while no wicket has fallen: %1 is the total, %n the overs bowled, %2 the runs per over as the board shows it. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>Jumla %1 bila kupoteza wiketi baada ya ova %n, %2 kwa ova.</numerusform>
            <numerusform>Jumla %1 bila kupoteza wiketi baada ya ova %n, %2 kwa ova.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for %2 after %n over(s), %3 an over.</source>
        <extracomment>Said after each over: %1 is the total, %2 the wickets fallen, %n the overs bowled, %3 the runs per over as the board shows it.</extracomment>
        <translation>
            <numerusform>Jumla %1 kwa wiketi %2 baada ya ova %n, %3 kwa ova.</numerusform>
            <numerusform>Jumla %1 kwa wiketi %2 baada ya ova %n, %3 kwa ova.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for 0 after %n over(s), %3 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said on the S key while no wicket has fallen: %1 is the batting side, %2 the total, %n the overs bowled, %3 the runs per over. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>%1: jumla %2 bila kupoteza wiketi baada ya ova %n, %3 kwa ova.</numerusform>
            <numerusform>%1: jumla %2 bila kupoteza wiketi baada ya ova %n, %3 kwa ova.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMain</name>
    <message>
        <source>India</source>
        <comment>a side in both team lists</comment>
        <translation>India</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>a side in both team lists</comment>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <comment>a side in both team lists</comment>
        <translation>Bangladeshi</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>a side in both team lists</comment>
        <translation>Nyuzilandi</translation>
    </message>
    <message>
        <source>South Africa</source>
        <comment>a side in both team lists</comment>
        <translation>Afrika Kusini</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <comment>a side in both team lists</comment>
        <translation>Pakistani</translation>
    </message>
    <message>
        <source>Kenya</source>
        <comment>a side in both team lists</comment>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Scotland</source>
        <comment>a side in both team lists</comment>
        <translation>Uskoti</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <comment>a side in both team lists</comment>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>England</source>
        <comment>a side in both team lists</comment>
        <translation>Uingereza</translation>
    </message>
    <message>
        <source>West Indies</source>
        <comment>a side in both team lists</comment>
        <translation>West Indies</translation>
    </message>
    <message>
        <source>Team 1</source>
        <extracomment>Label above the box of the side batting first.</extracomment>
        <translation>Timu 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <extracomment>Label above the box of the side batting second.</extracomment>
        <translation>Timu 2</translation>
    </message>
    <message>
        <source>Overs</source>
        <extracomment>Label beside the overs per innings (5 to 50).</extracomment>
        <translation>Ova</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The button that starts the match; keep the &amp; before the letter S (Alt+S), or add &quot;(&amp;S)&quot; after the text where the script has no S.</extracomment>
        <translation>Anzi&amp;sha mechi</translation>
    </message>
    <message numerus="yes">
        <source>%n over(s)</source>
        <extracomment>Said when the overs per innings change; %n is the overs.</extracomment>
        <translation>
            <numerusform>ova %n</numerusform>
            <numerusform>ova %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMatch2</name>
    <message>
        <source>Batting first</source>
        <extracomment>The accessible description of the side batting first&apos;s name, top right of the chase.</extracomment>
        <translation>Timu iliyopiga kwanza</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>The accessible description of the target figure, top right of the chase.</extracomment>
        <translation>Lengo</translation>
    </message>
    <message numerus="yes">
        <source>%1 needed in %n over(s).</source>
        <extracomment>Said after each over of the chase, right after what the over brought, and on the S key: %1 is the runs still needed to pass the target, %n the overs left.</extracomment>
        <translation>
            <numerusform>Mikimbio inayohitajika: %1; ova zilizobaki: %n.</numerusform>
            <numerusform>Mikimbio inayohitajika: %1; ova zilizobaki: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Overs Completed. Innings Over!</source>
        <extracomment>Message box when the chase&apos;s overs are used up.</extracomment>
        <translation>Ova zimekwisha. Zamu imekwisha!</translation>
    </message>
    <message>
        <source>All Out. Innings Over!</source>
        <extracomment>Message box when the chase has lost its tenth wicket.</extracomment>
        <translation>Wote wametolewa. Zamu imekwisha!</translation>
    </message>
    <message>
        <source>You won. Match Over!</source>
        <extracomment>Message box when the chase has passed the target.</extracomment>
        <translation>Umeshinda. Mechi imekwisha!</translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n wickets. </source>
        <extracomment>The result when the chase passed the target: %1 the chasing side, %2 the side batting first, %n the wickets the chase had in hand (1 to 10). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 imeishinda %2 kwa wiketi&#xa0;%n. </numerusform>
            <numerusform>%1 imeishinda %2 kwa wiketi&#xa0;%n. </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 tied the match. </source>
        <extracomment>The result when the totals are level: %1 the side batting first, %2 the chasing side. Keep the space at the end.</extracomment>
        <translation>Mechi ya %1 na %2 imeisha sare. </translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n runs. </source>
        <extracomment>The result when the chase fell short: %1 the side batting first, %2 the chasing side, %n the runs it was short of the first side&apos;s total by (1 or more). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 imeishinda %2 kwa mkimbio&#xa0;%n. </numerusform>
            <numerusform>%1 imeishinda %2 kwa mikimbio&#xa0;%n. </numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s innings. Aggression level %2 of %3.</source>
        <extracomment>Said as the chase opens, after the first innings&apos; final score: %1 is the chasing side, %2 the aggression level the chase starts at, %3 the highest level (3).</extracomment>
        <translation>Zamu ya %1. Kiwango cha ushambuliaji %2 kati ya %3.</translation>
    </message>
    <message>
        <source>%1 made %2.</source>
        <extracomment>Said on the S key in the chase, after the score: %1 is the side batting first, %2 its total.</extracomment>
        <translation>%1 imepata mikimbio %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s),</source>
        <comment>before the need</comment>
        <extracomment>Said after an over that brought runs and no event, straight before what the chase still needs (&quot;1 run, 5 needed in 4 overs.&quot;), or as the chase opens, before what the side batting first made; %n is the runs. End with the comma that leads into it.</extracomment>
        <translation>
            <numerusform>Mkimbio %n,</numerusform>
            <numerusform>Mikimbio %n,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 made %2, %3 needed in %n over(s).</source>
        <extracomment>Said as the chase opens, right after the first innings&apos; last over (&quot;1 run, India made 5, 6 needed in 5 overs.&quot;): %1 is the side batting first, %2 its total, %3 the runs the chase needs to pass that total, %n the overs of the chase. Kept to one sentence, so that a listener hears the need as soon as it can be said.</extracomment>
        <translation>
            <numerusform>%1 imepata mikimbio %2, mikimbio %3 inahitajika katika ova %n.</numerusform>
            <numerusform>%1 imepata mikimbio %2, mikimbio %3 inahitajika katika ova %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCResult</name>
    <message>
        <source>&amp;New Match</source>
        <extracomment>The button that goes back to the setup for the next match; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation>A&amp;nza mechi mpya</translation>
    </message>
    <message>
        <source>Quillaby - Match Results</source>
        <extracomment>The caption of the result window; Quillaby is the game&apos;s name.</extracomment>
        <translation>Quillaby - Matokeo ya mechi</translation>
    </message>
</context>
</TS>
