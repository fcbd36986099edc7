<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>screens::AggressionBar</name>
    <message>
        <source>Aggression</source>
        <extracomment>The accessible name of the aggression bar on both innings windows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1 scores 1 to 3 runs an over, level 2 3 to 6, level 3 6 to 11. The higher the level, the likelier an over ends in a wicket, a no ball or a wide.</source>
        <extracomment>The accessible description of the aggression bar, read when it takes the focus.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level %1 of %2</source>
        <extracomment>The aggression bar&apos;s value as a screen reader says it; %1 is the level (1 to 3), %2 the highest level (3).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::InningsScreen</name>
    <message>
        <source>Runs This Over</source>
        <extracomment>Heading above the box that shows the latest over&apos;s runs or its event.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Score</source>
        <extracomment>Heading of the innings&apos; total runs on the scoreboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Overs</source>
        <extracomment>Heading of the overs bowled so far on the scoreboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.P.O.</source>
        <extracomment>Heading of the runs per over on the scoreboard; a short abbreviation (little room).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wickets</source>
        <extracomment>Heading of the wickets fallen on the scoreboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Ball</source>
        <extracomment>The button that plays one over; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillaby - %1&apos;s Innings</source>
        <extracomment>The caption of an innings window; %1 is the batting side&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out!</source>
        <extracomment>Shown in the over box when the over cost a wicket.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Ball!</source>
        <extracomment>Shown in the over box when the over was a no ball (played again).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Ball!</source>
        <extracomment>Shown in the over box when the over was a wide (played again).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n run(s).</source>
        <extracomment>Said after an over that brought runs and no event; %n is the runs.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said after each over: %1 is what the over brought (&quot;3 runs.&quot; or an event such as &quot;Out!&quot;), %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over as the board shows it.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said on the S key: %1 is the batting side, %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMain</name>
    <message>
        <source>India</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Africa</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakistan</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kenya</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scotland</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>England</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West Indies</source>
        <comment>a side in both team lists</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team 1</source>
        <extracomment>Label above the box of the side batting first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team 2</source>
        <extracomment>Label above the box of the side batting second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overs</source>
        <extracomment>Label beside the overs per innings (5 to 50).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The button that starts the match; keep the &amp; before the letter S (Alt+S), or add &quot;(&amp;S)&quot; after the text where the script has no S.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n over(s)</source>
        <extracomment>Said when the overs per innings change; %n is the overs.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMatch2</name>
    <message>
        <source>Batting first</source>
        <extracomment>The accessible description of the side batting first&apos;s name, top right of the chase.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>The accessible description of the target figure, top right of the chase.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 needed from %n over(s).</source>
        <extracomment>Said after each over of the chase and on the S key: %1 is the runs still needed to pass the target, %n the overs left.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s innings. %2 made %3; %1 need %4 from %n over(s). Aggression level %5 of %6.</source>
        <extracomment>Said as the chase opens: %1 is the chasing side, %2 the side batting first, %3 its total, %4 the runs needed to pass it, %n the overs of the chase, %5 the aggression level the chase starts at, %6 the highest level (3).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Target %1.</source>
        <extracomment>Said on the S key in the chase, after the score: %1 is the target.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overs Completed. Innings Over!</source>
        <extracomment>Message box when the chase&apos;s overs are used up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Out. Innings Over!</source>
        <extracomment>Message box when the chase has lost its tenth wicket.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won. Match Over!</source>
        <extracomment>Message box when the chase has passed the target.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defeated %2 by %3 wickets. </source>
        <extracomment>The result when the chase passed the target: %1 the chasing side, %2 the side batting first, %3 the wickets the chase had in hand. Keep the space at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 tied the match. </source>
        <extracomment>The result when the totals are level: %1 the side batting first, %2 the chasing side. Keep the space at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defeated %2 by %3 runs. </source>
        <extracomment>The result when the chase fell short: %1 the side batting first, %2 the chasing side, %3 the runs it was short by. Keep the space at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::frmCResult</name>
    <message>
        <source>&amp;New Match</source>
        <extracomment>The button that goes back to the setup for the next match; keep the &amp; before the letter N (Alt+N), or add &quot;(&amp;N)&quot; after the text where the script has no N.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillaby - Match Results</source>
        <extracomment>The caption of the result window; Quillaby is the game&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
