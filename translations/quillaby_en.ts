<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>screens::InningsScreen</name>
    <message numerus="yes">
        <source>%n run(s).</source>
        <extracomment>Said after an over that brought runs and no event; %n is the runs.</extracomment>
        <translation>
            <numerusform>%n run.</numerusform>
            <numerusform>%n runs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said after each over: %1 is what the over brought (&quot;3 runs.&quot; or an event such as &quot;Out!&quot;), %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over as the board shows it.</extracomment>
        <translation>
            <numerusform>%1 %2 for %3 after %n over, %4 an over.</numerusform>
            <numerusform>%1 %2 for %3 after %n overs, %4 an over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said on the S key: %1 is the batting side, %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over.</extracomment>
        <translation>
            <numerusform>%1: %2 for %3 after %n over, %4 an over.</numerusform>
            <numerusform>%1: %2 for %3 after %n overs, %4 an over.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMain</name>
    <message numerus="yes">
        <source>%n over(s)</source>
        <extracomment>Said when the overs per innings change; %n is the overs.</extracomment>
        <translation>
            <numerusform>%n over</numerusform>
            <numerusform>%n overs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::frmCMatch2</name>
    <message numerus="yes">
        <source>%1 needed from %n over(s).</source>
        <extracomment>Said after each over of the chase and on the S key: %1 is the runs still needed to pass the target, %n the overs left.</extracomment>
        <translation>
            <numerusform>%1 needed from %n over.</numerusform>
            <numerusform>%1 needed from %n overs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s innings. %2 made %3; %1 need %4 from %n over(s). Aggression level %5 of %6.</source>
        <extracomment>Said as the chase opens: %1 is the chasing side, %2 the side batting first, %3 its total, %4 the runs needed to pass it, %n the overs of the chase, %5 the aggression level the chase starts at, %6 the highest level (3).</extracomment>
        <translation>
            <numerusform>%1&apos;s innings. %2 made %3; %1 need %4 from %n over. Aggression level %5 of %6.</numerusform>
            <numerusform>%1&apos;s innings. %2 made %3; %1 need %4 from %n overs. Aggression level %5 of %6.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n wickets. </source>
        <extracomment>The result when the chase passed the target: %1 the chasing side, %2 the side batting first, %n the wickets the chase had in hand (1 to 10). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 defeated %2 by %n wickets. </numerusform>
            <numerusform>%1 defeated %2 by %n wickets. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 defeated %2 by %n runs. </source>
        <extracomment>The result when the chase fell short: %1 the side batting first, %2 the chasing side, %n the runs it was short by (a negative number where a later ending of the same over decides the match instead). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 defeated %2 by %n runs. </numerusform>
            <numerusform>%1 defeated %2 by %n runs. </numerusform>
        </translation>
    </message>
</context>
</TS>
