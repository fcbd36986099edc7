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
        <source>%1: %2 for %3 after %n over(s), %4 an over.</source>
        <extracomment>Said on the S key: %1 is the batting side, %2 the total, %3 the wickets fallen, %n the overs bowled, %4 the runs per over.</extracomment>
        <translation>
            <numerusform>%1: %2 for %3 after %n over, %4 an over.</numerusform>
            <numerusform>%1: %2 for %3 after %n overs, %4 an over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for 0 after %n over(s), %2 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said after each over while no wicket has fallen: %1 is the total, %n the overs bowled, %2 the runs per over as the board shows it. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>%1 for 0 after %n over, %2 an over.</numerusform>
            <numerusform>%1 for 0 after %n overs, %2 an over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for %2 after %n over(s), %3 an over.</source>
        <extracomment>Said after each over: %1 is the total, %2 the wickets fallen, %n the overs bowled, %3 the runs per over as the board shows it.</extracomment>
        <translation>
            <numerusform>%1 for %2 after %n over, %3 an over.</numerusform>
            <numerusform>%1 for %2 after %n overs, %3 an over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 for 0 after %n over(s), %3 an over.</source>
        <comment>no wickets down</comment>
        <extracomment>Said on the S key while no wicket has fallen: %1 is the batting side, %2 the total, %n the overs bowled, %3 the runs per over. The English says &quot;for 0&quot;; a translation may say &quot;without loss&quot; instead.</extracomment>
        <translation>
            <numerusform>%1: %2 for 0 after %n over, %3 an over.</numerusform>
            <numerusform>%1: %2 for 0 after %n overs, %3 an over.</numerusform>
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
        <source>%1 needed in %n over(s).</source>
        <extracomment>Said after each over of the chase, right after what the over brought, and on the S key: %1 is the runs still needed to pass the target, %n the overs left.</extracomment>
        <translation>
            <numerusform>%1 needed in %n over.</numerusform>
            <numerusform>%1 needed in %n overs.</numerusform>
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
        <extracomment>The result when the chase fell short: %1 the side batting first, %2 the chasing side, %n the runs it was short of the first side&apos;s total by (1 or more). Keep the space at the end.</extracomment>
        <translation>
            <numerusform>%1 defeated %2 by %n runs. </numerusform>
            <numerusform>%1 defeated %2 by %n runs. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run(s),</source>
        <comment>before the need</comment>
        <extracomment>Said after an over that brought runs and no event, straight before what the chase still needs (&quot;1 run, 5 needed in 4 overs.&quot;), or as the chase opens, before what the side batting first made; %n is the runs. End with the comma that leads into it.</extracomment>
        <translation>
            <numerusform>%n run,</numerusform>
            <numerusform>%n runs,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 made %2, %3 needed in %n over(s).</source>
        <extracomment>Said as the chase opens, right after the first innings&apos; last over (&quot;1 run, India made 5, 6 needed in 5 overs.&quot;): %1 is the side batting first, %2 its total, %3 the runs the chase needs to pass that total, %n the overs of the chase. Kept to one sentence, so that a listener hears the need as soon as it can be said.</extracomment>
        <translation>
            <numerusform>%1 made %2, %3 needed in %n over.</numerusform>
            <numerusform>%1 made %2, %3 needed in %n overs.</numerusform>
        </translation>
    </message>
</context>
</TS>
