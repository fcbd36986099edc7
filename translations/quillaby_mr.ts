<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Usage: quillaby [OPTION]...
A limited-overs cricket match, one over per press.
</source>
        <extracomment>--help, its first lines: how to start the game, and what it is.</extracomment>
        <translation>वापर: quillaby [पर्याय]...
मर्यादित षटकांचा क्रिकेट सामना, प्रत्येक वेळी कळ दाबल्यावर एक षटक.
</translation>
    </message>
    <message>
        <source>  -h, --help       show this help and exit
  -v, --version    show the version and exit
</source>
        <extracomment>--help, the game&apos;s own options; keep the options and the columns as they are.</extracomment>
        <translation>  -h, --help       ही मदत दाखवा आणि बाहेर पडा
  -v, --version    आवृत्ती दाखवा आणि बाहेर पडा
</translation>
    </message>
    <message>
        <source>Qt&apos;s options work too, such as -platform NAME (wayland, xcb) and -style NAME.
</source>
        <extracomment>--help, on the toolkit&apos;s own options; keep the options and NAME as they are.</extracomment>
        <translation>Qt चे पर्यायही वापरता येतात, उदा. -platform NAME (wayland, xcb) आणि -style NAME.
</translation>
    </message>
    <message>
        <source>Keys in an innings window, for a screen reader:
  S                say the whole board: the total, wickets, overs and rate;
                   in the chase also the target, runs needed and overs left
  R                say the last announcement again
</source>
        <extracomment>--help, the two keys of an innings window; S and R stay the same keys in every language. Keep each line under 80 columns.</extracomment>
        <translation>डावाच्या विंडोत स्क्रीन रीडरसाठी कळा:
  S                संपूर्ण धावफलक सांगा: एकूण धावा, बाद गडी, षटके आणि धावगती;
                   पाठलाग करताना लक्ष्य, हव्या असलेल्या धावा आणि उरलेली षटकेही
  R                शेवटची घोषणा पुन्हा सांगा
</translation>
    </message>
    <message>
        <source>The game reads and writes no files. See quillaby(6) for how to play.
</source>
        <extracomment>--help, the last line; quillaby(6) is the manual page.</extracomment>
        <translation>हा खेळ कोणतीही फाइल वाचत नाही की लिहीत नाही. कसे खेळायचे ते quillaby(6) मध्ये पाहा.
</translation>
    </message>
</context>
<context>
    <name>runtime::MessageBox</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of the game&apos;s message boxes.</extracomment>
        <translation>ठीक आहे</translation>
    </message>
</context>
<context>
    <name>screens::AggressionBar</name>
    <message>
        <source>Aggression</source>
        <extracomment>The accessible name of the aggression bar on both innings windows.</extracomment>
        <translation>आक्रमकता</translation>
    </message>
    <message>
        <source>Level 1 scores 1 to 3 runs an over, level 2 3 to 6, level 3 6 to 11. The higher the level, the likelier an over ends in a wicket, a no ball or a wide.</source>
        <extracomment>The accessible description of the aggression bar, read when it takes the focus.</extracomment>
        <translation>स्तर 1 वर प्रत्येक षटकात 1 ते 3 धावा, स्तर 2 वर 3 ते 6, स्तर 3 वर 6 ते 11. स्तर जितका उच्च, तितकी षटकात गडी बाद होण्याची किंवा षटक नो बॉल वा वाइडने संपण्याची शक्यता जास्त.</translation>
    </message>
    <message>
        <source>level %1 of %2</source>
        <extracomment>The aggression bar&apos;s value as a screen reader says it; %1 is the level (1 to 3), %2 the highest level (3).</extracomment>
        <translation>स्तर %1 (%2 पैकी)</translation>
    </message>
</context>
<context>
    <name>screens::InningsScreen</name>
    <message>
        <source>Runs This Over</source>
        <extracomment>Heading above the box that shows the latest over&apos;s runs or its event.</extracomment>
        <translation>या षटकातील धावा</translation>
    </message>
    <message>
        <source>Total Score</source>
        <extracomment>Heading of the innings&apos; total runs on the scoreboard.</extracomment>
        <translation>एकूण धावा</translation>
    </message>
    <message>
        <source>Total Overs</source>
        <extracomment>Heading of the overs bowled so far on the scoreboard.</extracomment>
        <translation>एकूण षटके</translation>
    </message>
    <message>
        <source>R.P.O.</source>
        <extracomment>Heading of the runs per over on the scoreboard; a short abbreviation (little room).</extracomment>
        <translation>धावगती</translation>
    </message>
    <message>
        <source>Wickets</source>
        <extracomment>Heading of the wickets fallen on the scoreboard.</extracomment>
        <translation>बाद गडी</translation>
    </message>
    <message>
        <source>&amp;Next Ball</source>
        <extracomment>The button that plays one over; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation>पुढचा चेंडू (&amp;N)</translation>
    </message>
    <message>
        <source>Quillaby - %1&apos;s Innings</source>
        <extracomment>The caption of an innings window; %1 is the batting side&apos;s name.</extracomment>
        <translation>Quillaby - %1 संघाचा डाव</translation>
    </message>
    <message>
        <source>Out!</source>
        <extracomment>Shown in the over box when the over cost a wicket.</extracomment>
        <translation>बाद!</translation>
    </message>
    <message>
        <source>No Ball!</source>
        <extracomment>Shown in the over box when the over was a no ball (played again).</extracomment>
        <translation>नो बॉल!</translation>
    </message>
    <message>
        <source>Wide Ball!</source>
        <extracomment>Shown in the over box when the over was a wide (played again).</extracomment>
        <translation>वाइड बॉल!</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s).</source>
        <extracomment>Said after an over that brought runs and no event; %n is the runs.</extracomment>
        <translation>
            <numerusform>%n धाव.</numerusform>
            <numerusform>%n धावा.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said on the S key: %1 is the batting side, %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over.</extracomment>
        <translation>
            <numerusform>%1: %n षटकानंतर %3 बाद %2, धावगती %4.</numerusform>
            <numerusform>%1: %n षटकांनंतर %3 बाद %2, धावगती %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for 0 after %n over(s), %2 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said after each over while no wicket has fallen: %1 is the total, %n the overs bowled, %2 the runs per over as the board shows it. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>%n षटकानंतर बिनबाद %1, धावगती %2.</numerusform>
            <numerusform>%n षटकांनंतर बिनबाद %1, धावगती %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for %2 after %n over(s), %3 an over.</source>
        <extracomment>Said after each over: %1 is the total, %2 the wickets fallen, %n the overs bowled, %3 the runs per over as the board shows it.</extracomment>
        <translation>
            <numerusform>%n षटकानंतर %2 बाद %1, धावगती %3.</numerusform>
            <numerusform>%n षटकांनंतर %2 बाद %1, धावगती %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for 0 after %n over(s), %3 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said on the S key while no wicket has fallen: %1 is the batting side, %2 the total, %n the overs bowled, %3 the runs per over. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>%1: %n षटकानंतर बिनबाद %2, धावगती %3.</numerusform>
            <numerusform>%1: %n षटकांनंतर बिनबाद %2, धावगती %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMain</name>
    <message>
        <source>India</source>
        <comment>a side in both team lists</comment>
        <translation>भारत</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>a side in both team lists</comment>
        <translation>ऑस्ट्रेलिया</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <comment>a side in both team lists</comment>
        <translation>बांगलादेश</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>a side in both team lists</comment>
        <translation>न्यूझीलंड</translation>
    </message>
    <message>
        <source>South Africa</source>
        <comment>a side in both team lists</comment>
        <translation>दक्षिण आफ्रिका</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <comment>a side in both team lists</comment>
        <translation>पाकिस्तान</translation>
    </message>
    <message>
        <source>Kenya</source>
        <comment>a side in both team lists</comment>
        <translation>केनिया</translation>
    </message>
    <message>
        <source>Scotland</source>
        <comment>a side in both team lists</comment>
        <translation>स्कॉटलंड</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <comment>a side in both team lists</comment>
        <translation>झिम्बाब्वे</translation>
    </message>
    <message>
        <source>England</source>
        <comment>a side in both team lists</comment>
        <translation>इंग्लंड</translation>
    </message>
    <message>
        <source>West Indies</source>
        <comment>a side in both team lists</comment>
        <translation>वेस्ट इंडिज</translation>
    </message>
    <message>
        <source>Team 1</source>
        <extracomment>Label above the box of the side batting first.</extracomment>
        <translation>संघ 1</translation>
    </message>
    <message>
        <source>Team 2</source>
        <extracomment>Label above the box of the side batting second.</extracomment>
        <translation>संघ 2</translation>
    </message>
    <message>
        <source>Overs</source>
        <extracomment>Label beside the overs per innings (5 to 50).</extracomment>
        <translation>षटके</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The button that starts the match; keep the &amp; before the letter S (Alt+S), or add &quot;(&amp;S)&quot; after the text where the script has no S.</extracomment>
        <translation>सुरू करा (&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>%n over(s)</source>
        <extracomment>Said when the overs per innings change; %n is the overs.</extracomment>
        <translation>
            <numerusform>%n षटक</numerusform>
            <numerusform>%n षटके</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMatch2</name>
    <message>
        <source>Batting first</source>
        <extracomment>The accessible description of the side batting first&apos;s name, top right of the chase.</extracomment>
        <translation>प्रथम फलंदाजी करणारा संघ</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>The accessible description of the target figure, top right of the chase.</extracomment>
        <translation>लक्ष्य</translation>
    </message>
    <message numerus="yes">
        <source>%1 needed in %n over(s).</source>
        <extracomment>Said after each over of the chase, right after what the over brought, and on the S key: %1 is the runs still needed to pass the target, %n the overs left.</extracomment>
        <translation>
            <numerusform>हव्या असलेल्या धावा: %1, उरलेली षटके: %n.</numerusform>
            <numerusform>हव्या असलेल्या धावा: %1, उरलेली षटके: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Overs Completed. Innings Over!</source>
        <extracomment>Message box when the chase&apos;s overs are used up.</extracomment>
        <translation>षटके पूर्ण. डाव संपला!</translation>
    </message>
    <message>
        <source>All Out. Innings Over!</source>
        <extracomment>Message box when the chase has lost its tenth wicket.</extracomment>
        <translation>सर्वबाद. डाव संपला!</translation>
    </message>
    <message>
        <source>You won. Match Over!</source>
        <extracomment>Message box when the chase has passed the target.</extracomment>
        <translation>तुम्ही जिंकलात. सामना संपला!</translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n wickets. </source>
        <extracomment>The result when the chase passed the target: %1 the chasing side, %2 the side batting first, %n the wickets the chase had in hand (1 to 10). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 संघाने %2 संघावर %n&#xa0;गडी राखून विजय मिळवला. </numerusform>
            <numerusform>%1 संघाने %2 संघावर %n&#xa0;गडी राखून विजय मिळवला. </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 tied the match. </source>
        <extracomment>The result when the totals are level: %1 the side batting first, %2 the chasing side. Keep the space at the end.</extracomment>
        <translation>%1 आणि %2 यांच्यातील सामना टाय झाला. </translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n runs. </source>
        <extracomment>The result when the chase fell short: %1 the side batting first, %2 the chasing side, %n the runs it was short of the first side&apos;s total by (1 or more). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 संघाने %2 संघावर %n&#xa0;धावेने विजय मिळवला. </numerusform>
            <numerusform>%1 संघाने %2 संघावर %n&#xa0;धावांनी विजय मिळवला. </numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s innings. Aggression level %2 of %3.</source>
        <extracomment>Said as the chase opens, after the first innings&apos; final score: %1 is the chasing side, %2 the aggression level the chase starts at, %3 the highest level (3).</extracomment>
        <translation>%1 संघाचा डाव. आक्रमकता स्तर %2 (%3 पैकी).</translation>
    </message>
    <message>
        <source>%1 made %2.</source>
        <extracomment>Said on the S key in the chase, after the score: %1 is the side batting first, %2 its total.</extracomment>
        <translation>%1 संघाने %2 धावा केल्या.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s),</source>
        <comment>before the need</comment>
        <extracomment>Said after an over that brought runs and no event, straight before what the chase still needs (&quot;1 run, 5 needed in 4 overs.&quot;), or as the chase opens, before what the side batting first made; %n is the runs. End with the comma that leads into it.</extracomment>
        <translation>
            <numerusform>%n धाव,</numerusform>
            <numerusform>%n धावा,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 made %2, %3 needed in %n over(s).</source>
        <extracomment>Said as the chase opens, right after the first innings&apos; last over (&quot;1 run, India made 5, 6 needed in 5 overs.&quot;): %1 is the side batting first, %2 its total, %3 the runs the chase needs to pass that total, %n the overs of the chase. Kept to one sentence, so that a listener hears the need as soon as it can be said.</extracomment>
        <translation>
            <numerusform>%1 संघाने %2 धावा केल्या, %n षटकात %3 धावांची गरज.</numerusform>
            <numerusform>%1 संघाने %2 धावा केल्या, %n षटकांत %3 धावांची गरज.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCResult</name>
    <message>
        <source>&amp;New Match</source>
        <extracomment>The button that goes back to the setup for the next match; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation>नवा सामना (&amp;N)</translation>
    </message>
    <message>
        <source>Quillaby - Match Results</source>
        <extracomment>The caption of the result window; Quillaby is the game&apos;s name.</extracomment>
        <translation>Quillaby - सामन्याचा निकाल</translation>
    </message>
</context>
</TS>
