<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>AnswersFile</name>
    <message>
        <source>The answer &quot;%1&quot; is not a date written as text, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file, which stays in English.</extracomment>
        <translation>La réponse « %1 » n’est pas une date écrite en texte, comme « 1960-01-31 ».</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is &quot;%2&quot;, which is not a date of the calendar written as year-month-day, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 is the date the file holds.</extracomment>
        <translation>La réponse « %1 » vaut « %2 », qui n’est pas une date du calendrier écrite année-mois-jour, comme « 1960-01-31 ».</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not one of %2.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 lists the names it may hold.</extracomment>
        <translation>La réponse « %1 » n’est aucune de celles-ci : %2.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is neither true nor false.</source>
        <extracomment>%1 is the answer&apos;s name in the file; true and false stay in English.</extracomment>
        <translation>La réponse « %1 » n’est ni true ni false.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 and %3 the lowest and highest number.</extracomment>
        <translation>La réponse « %1 » n’est pas un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not text.</source>
        <extracomment>%1 is the answer&apos;s name in the file.</extracomment>
        <translation>La réponse « %1 » n’est pas du texte.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far larger than a file of answers.</source>
        <translation>Il dépasse %1 Kio, bien plus qu’un fichier de réponses.</translation>
    </message>
    <message>
        <source>It is not text in UTF-8.</source>
        <translation>Ce n’est pas du texte en UTF-8.</translation>
    </message>
    <message>
        <source>It ends too soon, as if it were cut short.</source>
        <translation>Il s’arrête trop tôt, comme s’il avait été coupé.</translation>
    </message>
    <message>
        <source>It is not JSON text: a mistake at character %1.</source>
        <extracomment>%1 counts characters from the file&apos;s start.</extracomment>
        <translation>Ce n’est pas du texte JSON : une erreur au caractère %1.</translation>
    </message>
    <message>
        <source>It is not a file of answers saved by %1.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Ce n’est pas un fichier de réponses enregistré par %1.</translation>
    </message>
    <message>
        <source>Its version is not a whole number from 1 up.</source>
        <translation>Sa version n’est pas un nombre entier à partir de 1.</translation>
    </message>
    <message>
        <source>It was saved by a later %1, in version %2 of the file; this %1 reads version %3.</source>
        <extracomment>%1 is the program&apos;s name; %2 the file&apos;s version, %3 the one this program reads.</extracomment>
        <translation>Il a été enregistré par un %1 plus récent, en version %2 du fichier ; ce %1 lit la version %3.</translation>
    </message>
    <message>
        <source>It holds no answers.</source>
        <translation>Il ne contient aucune réponse.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; cannot be opened.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says what is wrong, in a sentence of its own.</extracomment>
        <translation>Les réponses de « %1 » ne peuvent pas être ouvertes.

%2</translation>
    </message>
    <message>
        <source>The answers could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says why, in a sentence of its own.</extracomment>
        <translation>Les réponses n’ont pas pu être enregistrées sous « %1 ».

%2</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is longer than the %2 characters its box holds.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 the most characters it may have.</extracomment>
        <translation>La réponse « %1 » dépasse les %2 caractères que contient sa case.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 predicts the day that you will die.</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>%1 prédit le jour de votre mort.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <extracomment>--help&apos;s own line in the help.</extracomment>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <source>Show the version number and end.</source>
        <extracomment>--version&apos;s line in the help.</extracomment>
        <translation>Afficher le numéro de version et terminer.</translation>
    </message>
    <message>
        <source>Print the deathday that the answers in FILE give, and the days lived and left, without opening a window.</source>
        <translation>Écrire le jour de votre mort selon les réponses de FILE, et les jours vécus et restants, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>A file of answers (.%1) to open.</source>
        <extracomment>The name of the command line&apos;s file, as the help&apos;s usage line writes it.</extracomment>
        <translation>Un fichier de réponses (.%1) à ouvrir.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Un seul fichier peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Essayez « %1 --help » pour en savoir plus.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; give no deathday.

%2</source>
        <extracomment>%1 is the file&apos;s name; %2 says what is wrong, as the window&apos;s message says it.</extracomment>
        <translation>Les réponses de « %1 » ne donnent pas le jour de votre mort.

%2</translation>
    </message>
    <message>
        <source>Deathday: %1</source>
        <extracomment>The command line&apos;s lines; %1 is written as the results page writes it.</extracomment>
        <translation>Jour de votre mort : %1</translation>
    </message>
    <message>
        <source>Life span: %1</source>
        <translation>Durée de vie : %1</translation>
    </message>
    <message>
        <source>Days lived: %1</source>
        <translation>Jours vécus : %1</translation>
    </message>
    <message>
        <source>Days left: %1</source>
        <translation>Jours restants : %1</translation>
    </message>
    <message>
        <source>The deathday has passed: you have lived longer than the average person.</source>
        <translation>Le jour de votre mort est passé : vous avez vécu plus longtemps que la moyenne.</translation>
    </message>
    <message>
        <source>With %1: print them as one JSON object, the same in every language.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>Avec %1 : les écrire en un seul objet JSON, le même dans toutes les langues.</translation>
    </message>
    <message>
        <source>%1 needs the file of answers to read.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>%1 a besoin du fichier de réponses à lire.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <extracomment>%1 and %2 are the options --json and --deathday, which stay as they are.</extracomment>
        <translation>%1 va avec %2.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Written 2026 by the Morrowmark developers for Morrowmark Software</source>
        <translation>Écrit en 2026 par les développeurs de Morrowmark pour Morrowmark Software</translation>
    </message>
    <message>
        <source>Pictures and icon made from Twemoji graphics, © Twitter/X and other contributors, licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). The headstone photograph is our own render.</source>
        <extracomment>The licence asks for this credit; keep the names, the licence and its address as they are.</extracomment>
        <translation>Images et icône réalisées à partir des graphismes Twemoji, © Twitter/X et autres contributeurs, sous licence CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). La photo de la pierre tombale est notre propre rendu.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dialog Caption</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Titre de la boîte de dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Morrowmark Help</source>
        <translation>Aide de Morrowmark</translation>
    </message>
    <message>
        <source>Your computer must me set to the correct date and time for this program to work properly. This program is incompatible with some international versions of operating systems because the system calendar is formatted differently. The future version will be backwords compatible with both calendar systems. Please check for updates. If you find any bugs please contact us at %1 . If you have any suggestions that could improve any upcomming versions please email them to %2 . </source>
        <extracomment>%1 is the address for bugs, %2 the one for ideas. The English text keeps the slips of the original program (&quot;must me&quot;, &quot;backwords&quot;, &quot;upcomming&quot;); a translation need not.</extracomment>
        <translation>Pour que ce programme fonctionne correctement, la date et l’heure de votre ordinateur doivent être exactes. Ce programme est incompatible avec certaines versions internationales des systèmes d’exploitation, car le calendrier système y est formaté différemment. La future version sera rétrocompatible avec les deux systèmes de calendrier. Veuillez vérifier les mises à jour. Si vous trouvez des bogues, contactez-nous à l’adresse %1 . Si vous avez des suggestions pour améliorer les prochaines versions, envoyez-les par e-mail à %2 . </translation>
    </message>
</context>
<context>
    <name>ExplanationWords</name>
    <message>
        <source>half a year</source>
        <translation>une demi-année</translation>
    </message>
    <message>
        <source>half a month</source>
        <translation>un demi-mois</translation>
    </message>
    <message>
        <source>half a day</source>
        <translation>une demi-journée</translation>
    </message>
    <message>
        <source>half a beer</source>
        <translation>une demi-bière</translation>
    </message>
    <message>
        <source>%1 years</source>
        <extracomment>A fraction of years, such as &quot;0.4 years&quot;.</extracomment>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>A fraction of months, such as &quot;0.4 months&quot;.</extracomment>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>%1 days</source>
        <extracomment>A fraction of days, such as &quot;0.4 days&quot;.</extracomment>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 beers</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers&quot;.</extracomment>
        <translation>%1 bières</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 an</numerusform>
            <numerusform>%1 ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mois</numerusform>
            <numerusform>%1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s)</source>
        <translation>
            <numerusform>%1 bière</numerusform>
            <numerusform>%1 bières</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list but the last: &quot;2 years, 6 months&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last item of a list when it begins with a letter: &quot;acid and heroin&quot;, &quot;2 years and half a month&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>What an answer does to the life span.</extracomment>
        <translation>aucun changement</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>%1 is an amount of time, such as &quot;2 years, 6 months and 3 days&quot;.</extracomment>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>%1 less</source>
        <translation>%1 de moins</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>once a week</source>
        <translation>une fois par semaine</translation>
    </message>
    <message>
        <source>twice a week</source>
        <translation>deux fois par semaine</translation>
    </message>
    <message>
        <source>3 times a week</source>
        <translation>3 fois par semaine</translation>
    </message>
    <message>
        <source>4 times a week</source>
        <translation>4 fois par semaine</translation>
    </message>
    <message>
        <source>5 or more times a week</source>
        <translation>5 fois ou plus par semaine</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Exposure to cigarette smoke.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>second-hand smoke</source>
        <translation>passif</translation>
    </message>
    <message>
        <source>used to smoke</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>moderate smoker</source>
        <translation>modéré</translation>
    </message>
    <message>
        <source>heavy smoker</source>
        <translation>important</translation>
    </message>
    <message>
        <source>cocaine</source>
        <translation>cocaïne</translation>
    </message>
    <message>
        <source>marijuana</source>
        <translation>marijuana</translation>
    </message>
    <message>
        <source>acid</source>
        <extracomment>The drug LSD.</extracomment>
        <translation>LSD</translation>
    </message>
    <message>
        <source>weed</source>
        <extracomment>The drug cannabis, as a list of drugs beside &quot;marijuana&quot; names it.</extracomment>
        <translation>herbe</translation>
    </message>
    <message>
        <source>ecstasy</source>
        <translation>ecstasy</translation>
    </message>
    <message>
        <source>heroin</source>
        <translation>héroïne</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>An answer left empty.</extracomment>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>optimistic</source>
        <translation>optimiste</translation>
    </message>
    <message>
        <source>none</source>
        <comment>personality</comment>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>pessimistic</source>
        <translation>pessimiste</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night</source>
        <translation>
            <numerusform>%1 heure par nuit</numerusform>
            <numerusform>%1 heures par nuit</numerusform>
        </translation>
    </message>
    <message>
        <source>half a beer a week</source>
        <translation>une demi-bière par semaine</translation>
    </message>
    <message>
        <source>%1 beers a week</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers a week&quot;.</extracomment>
        <translation>%1 bières par semaine</translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s) a week</source>
        <translation>
            <numerusform>%1 bière par semaine</numerusform>
            <numerusform>%1 bières par semaine</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting span</source>
        <translation>Durée de vie de départ</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Heart attack before</source>
        <translation>Crise cardiaque antérieure</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Stress</source>
        <extracomment>The noun: how much stress the user has.</extracomment>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Alcool</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Tabagisme</translation>
    </message>
    <message>
        <source>Ever used drugs</source>
        <translation>Drogue déjà consommée</translation>
    </message>
    <message>
        <source>First drug checked</source>
        <translation>Première drogue cochée</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personnalité</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Animal de compagnie</translation>
    </message>
    <message>
        <source>In the family</source>
        <extracomment>The illnesses that run in the user&apos;s family.</extracomment>
        <translation>Dans la famille</translation>
    </message>
    <message>
        <source>starting span</source>
        <comment>inside a sentence</comment>
        <translation>la durée de vie de départ</translation>
    </message>
    <message>
        <source>exercise</source>
        <comment>inside a sentence</comment>
        <translation>le sport</translation>
    </message>
    <message>
        <source>weight</source>
        <comment>inside a sentence</comment>
        <translation>le poids</translation>
    </message>
    <message>
        <source>heart attack before</source>
        <comment>inside a sentence</comment>
        <translation>la crise cardiaque antérieure</translation>
    </message>
    <message>
        <source>diet</source>
        <comment>inside a sentence</comment>
        <translation>l’alimentation</translation>
    </message>
    <message>
        <source>stress</source>
        <comment>inside a sentence</comment>
        <translation>le stress</translation>
    </message>
    <message>
        <source>drinks</source>
        <comment>inside a sentence</comment>
        <translation>l’alcool</translation>
    </message>
    <message>
        <source>smoking</source>
        <comment>inside a sentence</comment>
        <translation>le tabagisme</translation>
    </message>
    <message>
        <source>ever used drugs</source>
        <comment>inside a sentence</comment>
        <translation>la consommation passée de drogue</translation>
    </message>
    <message>
        <source>first drug checked</source>
        <comment>inside a sentence</comment>
        <translation>la première drogue cochée</translation>
    </message>
    <message>
        <source>personality</source>
        <comment>inside a sentence</comment>
        <translation>la personnalité</translation>
    </message>
    <message>
        <source>sleep</source>
        <comment>inside a sentence</comment>
        <translation>le sommeil</translation>
    </message>
    <message>
        <source>pet</source>
        <comment>inside a sentence</comment>
        <translation>l’animal de compagnie</translation>
    </message>
    <message>
        <source>in the family</source>
        <comment>inside a sentence</comment>
        <translation>les antécédents familiaux</translation>
    </message>
    <message>
        <source>a man</source>
        <translation>un homme</translation>
    </message>
    <message>
        <source>a woman</source>
        <translation>une femme</translation>
    </message>
    <message>
        <source>overweight</source>
        <translation>en surpoids</translation>
    </message>
    <message>
        <source>average</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <extracomment>%1 is a diet check box&apos;s caption, such as &quot;Fish&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» coché</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>«&#xa0;%1&#xa0;» non coché</translation>
    </message>
    <message>
        <source>%1 of 10</source>
        <extracomment>A stress level on the scale from 0 to 10.</extracomment>
        <translation>%1 sur 10</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (10 or more)</source>
        <translation>
            <numerusform>%1 heure par nuit (10 ou plus)</numerusform>
            <numerusform>%1 heures par nuit (10 ou plus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (6 to 9)</source>
        <translation>
            <numerusform>%1 heure par nuit (6 à 9)</numerusform>
            <numerusform>%1 heures par nuit (6 à 9)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (5 or fewer)</source>
        <translation>
            <numerusform>%1 heure par nuit (5 ou moins)</numerusform>
            <numerusform>%1 heures par nuit (5 ou moins)</numerusform>
        </translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>An answer to a yes-or-no question.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>diabetes</source>
        <translation>diabète</translation>
    </message>
    <message>
        <source>heart disease</source>
        <translation>maladies cardiaques</translation>
    </message>
    <message>
        <source>cancer</source>
        <translation>cancer</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A change of an answer, from %1 to %2. A right-to-left language points the arrow left.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>check %1</source>
        <extracomment>Advice to check or uncheck a diet box; %1 is its caption, such as &quot;Fish&quot;.</extracomment>
        <translation>cocher «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>uncheck %1</source>
        <translation>décocher «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A question and its answer: &quot;Sleep: 8 hours a night&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Starting span for a man</source>
        <translation>Durée de vie de départ pour un homme</translation>
    </message>
    <message>
        <source>Starting span for a woman</source>
        <translation>Durée de vie de départ pour une femme</translation>
    </message>
    <message>
        <source>%1, rounded away</source>
        <extracomment>%1 is an amount such as &quot;0.4 days less&quot;, which rounding to whole days takes away again.</extracomment>
        <translation>%1, annulé par l’arrondi</translation>
    </message>
    <message>
        <source>Also checked: %1</source>
        <extracomment>%1 lists drugs, such as &quot;acid and heroin&quot;.</extracomment>
        <translation>Autres drogues cochées&#xa0;: %1</translation>
    </message>
    <message>
        <source>not counted: only the first checked drug counts</source>
        <translation>sans effet&#xa0;: seule la première drogue cochée compte</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A life span: years, months and days, such as &quot;72 years, 9 months, 12 days&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 day(s) later</source>
        <extracomment>%1 is the deathday with its weekday, %2 the number of days it moves. The two figures must not stand side by side: right to left, &quot;2076, 1,461&quot; reads as one number. Put the days in brackets or after a dash, or the days first: &quot;(%2 days later)&quot;.</extracomment>
        <translation>
            <numerusform>%1, %2 jour plus tard</numerusform>
            <numerusform>%1, %2 jours plus tard</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>before a figure</comment>
        <extracomment>Joins the last item of a list when it begins with a figure: &quot;2 years, 6 months and 3 days&quot;. Hebrew puts a maqaf between the conjunction and the figure.</extracomment>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads for a figure: %1 its caption, %2 the figure, as in &quot;Heart beats you have had: 53,244,001&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HowSureWords</name>
    <message>
        <source>The birth date, %1, is still to come, and the life tables speak only of people already born.</source>
        <extracomment>%1 is the birth date with its weekday.</extracomment>
        <translation>La date de naissance, %1, est encore à venir, et les tables de mortalité ne parlent que des personnes déjà nées.</translation>
    </message>
    <message>
        <source>Someone born on %1 is older today than the life tables reach: they end at age %2.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the oldest age the tables reach.</extracomment>
        <translation>Une personne née le %1 est aujourd’hui plus âgée que ce que couvrent les tables de mortalité&#xa0;: elles s’arrêtent à %2 ans.</translation>
    </message>
    <message>
        <source>For someone born on %1 the deaths would go on past %2, the last year the calendar holds, so they cannot be shown.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the calendar&apos;s last year.</extracomment>
        <translation>Pour les personnes nées le %1, les décès se poursuivraient au-delà de %2, la dernière année du calendrier&#xa0;; ils ne peuvent donc pas être montrés.</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day, %1, is already past, so there is nothing to set beside it.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday.</extracomment>
        <translation>Le jour de Morrowmark, %1, est déjà passé&#xa0;: il n’y a rien à mettre à côté.</translation>
    </message>
    <message>
        <source>Of 100 women born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <extracomment>%1 is the birth date with its weekday; %2 and %4 are dates, %3 and %5 the ages on them. Of 100 such people, 50 die before %2 and 25 live past %4.</extracomment>
        <translation>Sur 100 femmes nées le %1 et en vie aujourd’hui, la moitié meurt avant le %2 (à %3 ans) et l’autre moitié après&#xa0;; une sur quatre vit au-delà du %4 (à %5 ans).</translation>
    </message>
    <message>
        <source>Of 100 men born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <translation>Sur 100 hommes nés le %1 et en vie aujourd’hui, la moitié meurt avant le %2 (à %3 ans) et l’autre moitié après&#xa0;; un sur quatre vit au-delà du %4 (à %5 ans).</translation>
    </message>
    <message>
        <source>Eight in ten of them die between %1 (age %2) and %3 (age %4).</source>
        <extracomment>%1 and %3 are dates, %2 and %4 the ages on them: 10 of the 100 have died by %1, 90 by %3.</extracomment>
        <translation>Huit sur dix meurent entre le %1 (à %2 ans) et le %3 (à %4 ans).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of them have died</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 décès</numerusform>
            <numerusform>%1 décès</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are alive</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 personne en vie</numerusform>
            <numerusform>%1 personnes en vie</numerusform>
        </translation>
    </message>
    <message>
        <source>By Morrowmark&apos;s day, %1, %2 and %3.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday; %2 says how many of the 100 have died by then, &quot;22 of them have died&quot;; %3 how many are alive, &quot;78 are alive&quot;.</extracomment>
        <translation>Au jour de Morrowmark, %1, on compte %2 et %3.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for women born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <extracomment>Under the picture: what its figures are, and what they are not.</extracomment>
        <translation>Ces chiffres sont des statistiques de la population des États-Unis pour les femmes nées à votre date de naissance, tirées des tables de mortalité de la Social Security Administration. Ils ignorent tout de vos réponses, que seul le jour de Morrowmark prend en compte.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for men born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <translation>Ces chiffres sont des statistiques de la population des États-Unis pour les hommes nés à votre date de naissance, tirées des tables de mortalité de la Social Security Administration. Ils ignorent tout de vos réponses, que seul le jour de Morrowmark prend en compte.</translation>
    </message>
</context>
<context>
    <name>LifeWeeksPicture</name>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semaine</numerusform>
            <numerusform>%1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 an</numerusform>
            <numerusform>%1 ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mois</numerusform>
            <numerusform>%1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Your life in weeks</source>
        <translation>Votre vie en semaines</translation>
    </message>
    <message>
        <source>%1 lived, %2 left. Time left: %3, %4 and %5, or %6 and %7, or %8, or %9.</source>
        <extracomment>%1 and %2 count weeks; the time left follows as years (%3), months (%4) and days (%5), as weeks (%6) and days (%7), as days (%8) and as hours (%9).</extracomment>
        <translation>%1 vécues, %2 restantes. Temps restant&#xa0;: %3, %4 et %5, ou %6 et %7, ou %8, ou %9.</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Chaque réponse modifiable est déjà la meilleure possible.</translation>
    </message>
    <message>
        <source>Extra weeks with the best change (%1): %2 later</source>
        <extracomment>%1 is the change, such as &quot;Sleep: 0 → 10 hours a night&quot;; %2 counts days.</extracomment>
        <translation>Semaines en plus avec le meilleur changement (%1)&#xa0;: %2 plus tard</translation>
    </message>
    <message>
        <source>Your life in weeks: born %1, deathday %2</source>
        <extracomment>The picture&apos;s title; %1 and %2 are dates with their weekdays.</extracomment>
        <translation>Votre vie en semaines&#xa0;: naissance le %1, mort le %2</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Over the column of ages, in a narrow space.</extracomment>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Weeks lived</source>
        <translation>Semaines vécues</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Weeks left, to the deathday&apos;s week</source>
        <translation>Semaines restantes, jusqu’à celle de votre mort</translation>
    </message>
</context>
<context>
    <name>LocalTexts</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>How a sentence names a month of a year, in the letters of QLocale&apos;s date formats: MMMM the month&apos;s name, yyyy the year, words in single quotes: &quot;MMMM &apos;de&apos; yyyy&quot; for &quot;febrero de 2001&quot;.</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>PrintResults</name>
    <message>
        <source>%1 cannot be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why, in a sentence of its own.</extracomment>
        <translation>%1 ne peut pas être imprimée.

%2

Voulez-vous plutôt enregistrer la page au format PDF&#xa0;?</translation>
    </message>
    <message>
        <source>%1 could not be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <translation>%1 n’a pas pu être imprimée.

%2

Voulez-vous plutôt enregistrer la page au format PDF&#xa0;?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page was closed before it could be saved.</source>
        <translation>La page a été fermée avant d’avoir pu être enregistrée.</translation>
    </message>
    <message>
        <source>%1 could not be saved as a PDF file.

%2</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why.</extracomment>
        <translation>%1 n’a pas pu être enregistrée au format PDF.

%2</translation>
    </message>
    <message>
        <source>Your Deathday</source>
        <extracomment>Begins messages such as &quot;Your Deathday cannot be printed.&quot;</extracomment>
        <translation>La page «&#xa0;Le jour de votre mort&#xa0;»</translation>
    </message>
    <message>
        <source>Save Your Personal Deathday</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Enregistrer le jour de votre mort</translation>
    </message>
    <message>
        <source>Deathday.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Jour de la mort.pdf</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The file &quot;%1&quot; could not take another page.</source>
        <translation>Impossible d’ajouter une page au fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No file was given to save the page in.</source>
        <translation>Aucun fichier n’a été indiqué pour enregistrer la page.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The printing service (CUPS) is not running or cannot be reached at &quot;%1&quot;: %2</source>
        <extracomment>%1 is the print server&apos;s name, %2 CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>Le service d’impression (CUPS) n’est pas lancé ou est injoignable à l’adresse «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>CUPS gives no reason.</source>
        <translation>CUPS n’indique aucune raison.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; aborted the job: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>L’imprimante «&#xa0;%1&#xa0;» a interrompu la tâche d’impression&#xa0;: %2</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; was cancelled: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>La tâche d’impression sur l’imprimante «&#xa0;%1&#xa0;» a été annulée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printing service (CUPS) cannot be used here: %1</source>
        <extracomment>%1 is the reason the CUPS library could not be opened.</extracomment>
        <translation>Le service d’impression (CUPS) n’est pas utilisable ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Aucune imprimante n’est configurée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This computer has printers but no default printer.</source>
        <translation>Cet ordinateur a des imprimantes, mais aucune imprimante par défaut.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’accepte pas de tâches d’impression&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>L’imprimante «&#xa0;%1&#xa0;» est arrêtée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>Impossible de préparer la page pour l’imprimante «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>L’imprimante «&#xa0;%1&#xa0;» a refusé la tâche d’impression&#xa0;: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the page.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas accepté la page.</translation>
    </message>
    <message>
        <source>The default printer could not be found.</source>
        <translation>L’imprimante par défaut est introuvable.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be opened for printing.</source>
        <translation>Impossible d’ouvrir l’imprimante «&#xa0;%1&#xa0;» pour imprimer.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, such as 2.0.5.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left. Nothing else.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SpreadPicture</name>
    <message>
        <source>How many of 100 are still alive, year by year</source>
        <extracomment>The picture&apos;s name, as a screen reader says it.</extracomment>
        <translation>Combien de personnes sur 100 sont encore en vie, année après année</translation>
    </message>
    <message>
        <source>Still alive, of 100 alive today</source>
        <extracomment>Over the picture&apos;s upright axis.</extracomment>
        <translation>Encore en vie, sur 100 en vie aujourd’hui</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Names the row of calendar years under the picture, in a narrow space.</extracomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Names the row of ages under the years, in a narrow space.</extracomment>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Half have died: %1</source>
        <extracomment>Names the line of the day by which half of the 100 have died; %1 is that date.</extracomment>
        <translation>La moitié est décédée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day: %1</source>
        <extracomment>Names the line of the program&apos;s own deathday; %1 is that date.</extracomment>
        <translation>Jour de Morrowmark&#xa0;: %1</translation>
    </message>
    <message>
        <source>The middle half of the deaths, 25 to 75 of 100</source>
        <translation>La moitié centrale des décès, de 25 à 75 sur 100</translation>
    </message>
    <message>
        <source>The middle 80, 10 to 90 of 100</source>
        <translation>Les 80 du milieu, de 10 à 90 sur 100</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informations système actuellement indisponibles</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Opens the system&apos;s own program that shows the computer&apos;s details.</extracomment>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation>Contact&#xa0;: %1</translation>
    </message>
    <message>
        <source>Updates: %1</source>
        <translation>Mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The information for this program is based on the average person. Make sure your computer&apos;s clock is set to the correct date!</source>
        <translation>Les informations de ce programme se fondent sur une personne moyenne. Vérifiez que l’horloge de votre ordinateur est réglée sur la bonne date&#xa0;!</translation>
    </message>
    <message>
        <source>Life tables: US Social Security Administration, 2020 Trustees Report (public domain).</source>
        <extracomment>Where the death rates behind How Sure Is This Day? come from: the yearly report of the US Social Security trustees. A work of the US government, free for anyone to use.</extracomment>
        <translation>Tables de mortalité : Social Security Administration des États-Unis, rapport 2020 des Trustees (domaine public).</translation>
    </message>
</context>
<context>
    <name>frmCalculator</name>
    <message>
        <source>Morrowmark</source>
        <translation>Morrowmark</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader calls the page&apos;s photograph.</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Month of Birth:</source>
        <translation>Mois de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Month of Birth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Day of Birth:</source>
        <translation>Jour de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Day of Birth</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Year of Birth:</source>
        <translation>Année de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Year of Birth</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>How many times a week do you exercise?</source>
        <translation>Combien de fois par semaine faites-vous du sport&#xa0;?</translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation>Votre poids&#xa0;:</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation>En surpoids</translation>
    </message>
    <message>
        <source>Have you had a heart attack before?</source>
        <translation>Avez-vous déjà eu une crise cardiaque&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Your diet consists of:</source>
        <translation>Votre alimentation se compose de&#xa0;:</translation>
    </message>
    <message>
        <source>Fruits and Vegetables</source>
        <translation>Fruits et légumes</translation>
    </message>
    <message>
        <source>Beef / Pork</source>
        <extracomment>A diet check box: red meat.</extracomment>
        <translation>Bœuf / porc</translation>
    </message>
    <message>
        <source>Poultry</source>
        <translation>Volaille</translation>
    </message>
    <message>
        <source>Junk Food</source>
        <translation>Malbouffe</translation>
    </message>
    <message>
        <source>Daily Vitamins</source>
        <translation>Vitamines quotidiennes</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Stress / Drugs</source>
        <extracomment>A tab of the questionnaire.</extracomment>
        <translation>Stress / drogues</translation>
    </message>
    <message>
        <source>How much stress do you have?</source>
        <translation>Quel est votre niveau de stress&#xa0;?</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The stress scale&apos;s low end, in a narrow space under the slider.</extracomment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>The middle of the stress scale, in a narrow space under the slider.</extracomment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The stress scale&apos;s high end, in a narrow space under the slider.</extracomment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Do you drink:</source>
        <translation>Consommation d’alcool&#xa0;:</translation>
    </message>
    <message>
        <source>Number of beers you drink a week: (ex. 5)</source>
        <translation>Nombre de bières par semaine&#xa0;: (p.&#xa0;ex. 5)</translation>
    </message>
    <message>
        <source>Number of beers you drink a week</source>
        <translation>Nombre de bières par semaine</translation>
    </message>
    <message>
        <source>What is your exposure to cigarette smoke:</source>
        <translation>Exposition à la fumée de cigarette&#xa0;:</translation>
    </message>
    <message>
        <source>Have you ever used drugs?</source>
        <translation>Avez-vous déjà consommé de la drogue&#xa0;?</translation>
    </message>
    <message>
        <source>Which drugs have you used heavily?</source>
        <translation>Quelles drogues avez-vous consommées intensivement&#xa0;?</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Cocaïne</translation>
    </message>
    <message>
        <source>Marijuana</source>
        <translation>Marijuana</translation>
    </message>
    <message>
        <source>Acid</source>
        <extracomment>The drug LSD, in a small check box.</extracomment>
        <translation>LSD</translation>
    </message>
    <message>
        <source>Weed</source>
        <extracomment>The drug cannabis, in a small check box beside &quot;Marijuana&quot;.</extracomment>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Ecstasy</source>
        <translation>Ecstasy</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Héroïne</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personnalité</translation>
    </message>
    <message>
        <source>What is your personality</source>
        <translation>Quelle est votre personnalité</translation>
    </message>
    <message>
        <source>Optimistic</source>
        <translation>Optimiste</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Pessimistic</source>
        <translation>Pessimiste</translation>
    </message>
    <message>
        <source>On average, how many hours of sleep do you get a night?</source>
        <translation>En moyenne, combien d’heures dormez-vous par nuit&#xa0;?</translation>
    </message>
    <message>
        <source>0   1  2   3   4   5   6  7   8   9 10 11 12</source>
        <translation>0   1  2   3   4   5   6  7   8   9 10 11 12</translation>
    </message>
    <message>
        <source>Do you own a pet?</source>
        <translation>Avez-vous un animal de compagnie&#xa0;?</translation>
    </message>
    <message>
        <source>Do any of the following run in your family?</source>
        <translation>L’une de ces maladies est-elle présente dans votre famille&#xa0;?</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Diabète</translation>
    </message>
    <message>
        <source>Heart Disease</source>
        <translation>Maladies cardiaques</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Ca&amp;lculer</translation>
    </message>
    <message>
        <source>Deathday</source>
        <extracomment>A tab: the page with the prediction.</extracomment>
        <translation>Jour de la mort</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Jour estimé de votre mort&#xa0;:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Votre frise chronologique personnelle&#xa0;:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Years lived</source>
        <translation>Années vécues</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Secondes qu’il vous reste à vivre&#xa0;:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Calcul des secondes</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Battements de cœur à ce jour&#xa0;:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Battements de cœur restants&#xa0;:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Respirations à ce jour&#xa0;:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Respirations restantes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Why This Day?</source>
        <translation>Pourquoi ce &amp;jour&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Life in Weeks</source>
        <translation>&amp;Votre vie en semaines</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À propos de &amp;Morrowmark</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>how many times a week you exercise</comment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>1 Time</source>
        <comment>how many times a week you exercise</comment>
        <translation>1 fois</translation>
    </message>
    <message>
        <source>2 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>2 fois</translation>
    </message>
    <message>
        <source>3 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>3 fois</translation>
    </message>
    <message>
        <source>4 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>4 fois</translation>
    </message>
    <message>
        <source>5 or more Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>5 fois ou plus</translation>
    </message>
    <message>
        <source>None</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Second-hand smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Tabagisme passif</translation>
    </message>
    <message>
        <source>Used to smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Ancien tabagisme</translation>
    </message>
    <message>
        <source>Moderate smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Tabagisme modéré</translation>
    </message>
    <message>
        <source>Heavy smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Tabagisme important</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>Le jour prévu de votre mort, avec le jour de la semaine</translation>
    </message>
    <message>
        <source>Your birthday, at the start of your personal timeline</source>
        <translation>Votre date de naissance, au début de votre frise chronologique personnelle</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>The name a screen reader gives today&apos;s date on the timeline.</extracomment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Today, on your personal timeline</source>
        <translation>Aujourd’hui, sur votre frise chronologique personnelle</translation>
    </message>
    <message>
        <source>Your deathday, at the end of your personal timeline</source>
        <translation>Le jour de votre mort, à la fin de votre frise chronologique personnelle</translation>
    </message>
    <message>
        <source>Counts down every second</source>
        <translation>Diminue à chaque seconde</translation>
    </message>
    <message>
        <source>Counts up with every heart beat</source>
        <translation>Augmente à chaque battement de cœur</translation>
    </message>
    <message>
        <source>Counts down with every heart beat</source>
        <translation>Diminue à chaque battement de cœur</translation>
    </message>
    <message>
        <source>Counts up with every breath</source>
        <translation>Augmente à chaque respiration</translation>
    </message>
    <message>
        <source>Counts down with every breath</source>
        <translation>Diminue à chaque respiration</translation>
    </message>
    <message>
        <source>%1, between %2 and %3</source>
        <extracomment>A stress level between two of the scale&apos;s words: &quot;3, between Low and Medium&quot;.</extracomment>
        <translation>%1, entre %2 et %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <extracomment>Hours of sleep a night, as the slider stands.</extracomment>
        <translation>
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 predicts the day that you will die by asking you questions about your life. Enter your birthday below and press next. You will be asked more questions to better our prediction in your personal Deathday.</source>
        <extracomment>&quot;Next&quot; is the caption of the page&apos;s Next button.</extracomment>
        <translation>%1 prédit le jour de votre mort en vous posant des questions sur votre vie. Saisissez votre date de naissance ci-dessous et cliquez sur «&#xa0;Suivant&#xa0;». D’autres questions suivront pour affiner la prédiction du jour de votre mort.</translation>
    </message>
    <message>
        <source>Congratulations! You have lived longer than the average person!</source>
        <translation>Félicitations&#xa0;! Vous avez vécu plus longtemps que la moyenne&#xa0;!</translation>
    </message>
    <message>
        <source>WOW</source>
        <extracomment>The title of the message that congratulates a user who outlived the prediction.</extracomment>
        <translation>WAOUH</translation>
    </message>
    <message>
        <source>%1 of %2 years lived</source>
        <translation>%1 sur %2 ans vécus</translation>
    </message>
    <message>
        <source>The month of birth is empty. Please choose a month from the list.</source>
        <translation>Le mois de naissance est vide. Veuillez choisir un mois dans la liste.</translation>
    </message>
    <message>
        <source>The month of birth &quot;%1&quot; is not a month. Please choose a month from the list, 01 to 12.</source>
        <translation>Le mois de naissance «&#xa0;%1&#xa0;» n’est pas un mois. Veuillez choisir un mois dans la liste, de 01 à 12.</translation>
    </message>
    <message>
        <source>The day of birth is empty. Please choose a day from the list.</source>
        <translation>Le jour de naissance est vide. Veuillez choisir un jour dans la liste.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; does not exist in %2. Please choose a day that %2 has.</source>
        <extracomment>%2 is a month and its year, such as &quot;February 2001&quot;.</extracomment>
        <translation>Le jour de naissance «&#xa0;%1&#xa0;» n’existe pas en %2. Veuillez choisir un jour qui existe en %2.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; is not a day. Please choose a day from the list, 01 to 31.</source>
        <translation>Le jour de naissance «&#xa0;%1&#xa0;» n’est pas un jour. Veuillez choisir un jour dans la liste, de 01 à 31.</translation>
    </message>
    <message>
        <source>The year of birth is empty. Please choose a year from the list or type four digits.</source>
        <translation>L’année de naissance est vide. Veuillez choisir une année dans la liste ou saisir quatre chiffres.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is too long ago for the calendar, which starts at the year 100. Please choose a year from the list.</source>
        <translation>L’année de naissance «&#xa0;%1&#xa0;» est trop ancienne pour le calendrier, qui commence en l’an 100. Veuillez choisir une année dans la liste.</translation>
    </message>
    <message>
        <source>With the year of birth &quot;%1&quot;, the deathday falls outside the years 100 to 9999 that the calendar holds. Please choose a year from the list.</source>
        <translation>Avec l’année de naissance «&#xa0;%1&#xa0;», le jour de la mort tombe hors des années 100 à 9999 couvertes par le calendrier. Veuillez choisir une année dans la liste.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is not a year. Please choose a year from the list or type four digits.</source>
        <translation>L’année de naissance «&#xa0;%1&#xa0;» n’est pas une année. Veuillez choisir une année dans la liste ou saisir quatre chiffres.</translation>
    </message>
    <message>
        <source>No sex is chosen. Please choose %1 or %2 from the list.</source>
        <extracomment>%1 and %2 are the entries of the list of sexes, &quot;Male&quot; and &quot;Female&quot;.</extracomment>
        <translation>Aucun sexe n’est choisi. Veuillez choisir «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» dans la liste.</translation>
    </message>
    <message>
        <source>The number of drinks &quot;%1&quot; is too large to work out a deathday. Please type how many beers you drink a week, such as 5.</source>
        <translation>Le nombre de boissons «&#xa0;%1&#xa0;» est trop élevé pour calculer un jour de mort. Veuillez saisir combien de bières vous buvez par semaine, p.&#xa0;ex. 5.</translation>
    </message>
    <message>
        <source>How &amp;Sure Is This Day?</source>
        <translation>Quelle &amp;certitude pour ce jour&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Open Answers...</source>
        <translation>&amp;Ouvrir des réponses...</translation>
    </message>
    <message>
        <source>Save &amp;Answers As...</source>
        <translation>Enregistrer les &amp;réponses sous...</translation>
    </message>
    <message>
        <source>%1 answers (*.%2)</source>
        <extracomment>The file chooser&apos;s filter; %1 is the program&apos;s name.</extracomment>
        <translation>Réponses %1 (*.%2)</translation>
    </message>
    <message>
        <source>Save Your Answers</source>
        <extracomment>The title of the file chooser that saves the answers.</extracomment>
        <translation>Enregistrer vos réponses</translation>
    </message>
    <message>
        <source>My answers.morrowmark</source>
        <extracomment>The file name offered, in letters a file name can hold; keep the suffix.</extracomment>
        <translation>Mes réponses.morrowmark</translation>
    </message>
    <message>
        <source>Open Your Answers</source>
        <extracomment>The title of the file chooser that opens a file of answers.</extracomment>
        <translation>Ouvrir vos réponses</translation>
    </message>
</context>
<context>
    <name>frmHowSure</name>
    <message>
        <source>How Sure Is This Day?</source>
        <extracomment>Begins messages such as &quot;How Sure Is This Day? cannot be printed.&quot;</extracomment>
        <translation>Quelle certitude pour ce jour&#xa0;?</translation>
    </message>
    <message>
        <source>Prints the picture and its words on the default printer (Ctrl+P)</source>
        <translation>Imprime l’image et son texte sur l’imprimante par défaut (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The spread of deaths in words</source>
        <translation>La répartition des décès en mots</translation>
    </message>
    <message>
        <source>Where the figures come from</source>
        <translation>D’où viennent les chiffres</translation>
    </message>
    <message>
        <source>Save How Sure Is This Day?</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Enregistrer «&#xa0;Quelle certitude pour ce jour&#xa0;?&#xa0;»</translation>
    </message>
    <message>
        <source>How Sure Is This Day.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Quelle certitude pour ce jour.pdf</translation>
    </message>
</context>
<context>
    <name>frmLifeInWeeks</name>
    <message>
        <source>Life in Weeks</source>
        <translation>Votre vie en semaines</translation>
    </message>
    <message>
        <source>Prints the picture on the default printer (Ctrl+P)</source>
        <translation>Imprime l’image sur l’imprimante par défaut (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Your Life in Weeks</source>
        <extracomment>Begins messages such as &quot;Your Life in Weeks cannot be printed.&quot;</extracomment>
        <translation>La page «&#xa0;Votre vie en semaines&#xa0;»</translation>
    </message>
    <message>
        <source>Save Your Life in Weeks</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Enregistrer votre vie en semaines</translation>
    </message>
    <message>
        <source>Life in Weeks.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Vie en semaines.pdf</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Your Personal Deathday!</source>
        <translation>Le jour de votre mort, rien que pour vous&#xa0;!</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Jour estimé de votre mort&#xa0;:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Votre frise chronologique personnelle&#xa0;:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Décès</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Secondes qu’il vous reste à vivre&#xa0;:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Calcul des secondes</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Battements de cœur à ce jour&#xa0;:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Battements de cœur restants&#xa0;:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Respirations à ce jour&#xa0;:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Respirations restantes&#xa0;:</translation>
    </message>
    <message>
        <source>Printed On %1</source>
        <extracomment>Under the printed page&apos;s photograph; %1 is the date of printing.</extracomment>
        <translation>Imprimé le %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Press any key to continue</source>
        <translation>Appuyez sur une touche pour continuer</translation>
    </message>
    <message>
        <source>Predict the day you will die!</source>
        <translation>Découvrez le jour de votre mort&#xa0;!</translation>
    </message>
    <message>
        <source>By the Morrowmark developers</source>
        <translation>Par les développeurs de Morrowmark</translation>
    </message>
</context>
<context>
    <name>frmWhyThisDay</name>
    <message>
        <source>Why This Day?</source>
        <translation>Pourquoi ce jour&#xa0;?</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Jour estimé de votre mort&#xa0;:</translation>
    </message>
    <message>
        <source>How the day was worked out:</source>
        <translation>Comment ce jour a été calculé&#xa0;:</translation>
    </message>
    <message>
        <source>What would give you more time:</source>
        <translation>Ce qui vous donnerait plus de temps&#xa0;:</translation>
    </message>
    <message>
        <source>Never offered, as no one can change them from now on: the sex, the birth date, a past heart attack, illnesses in the family, having ever used drugs, having smoked.</source>
        <translation>Jamais proposés, car plus personne ne peut les changer&#xa0;: le sexe, la date de naissance, une crise cardiaque passée, les maladies dans la famille, avoir déjà consommé de la drogue, avoir fumé.</translation>
    </message>
    <message>
        <source>These are Morrowmark&apos;s own rules, not medical advice.</source>
        <translation>Ce sont les règles maison de Morrowmark, pas un avis médical.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>Le jour prévu de votre mort, avec le jour de la semaine</translation>
    </message>
    <message>
        <source>The answers no change is offered for, and why</source>
        <translation>Les réponses pour lesquelles aucun changement n’est proposé, et pourquoi</translation>
    </message>
    <message>
        <source>The life span your answers start from</source>
        <translation>La durée de vie de départ, avant vos réponses</translation>
    </message>
    <message>
        <source>How this answer moves your life span</source>
        <translation>Comment cette réponse modifie votre durée de vie</translation>
    </message>
    <message>
        <source>Checked drugs that do not move your life span</source>
        <translation>Drogues cochées qui ne modifient pas votre durée de vie</translation>
    </message>
    <message>
        <source>Rounded to whole days</source>
        <translation>Arrondi à des jours entiers</translation>
    </message>
    <message>
        <source>The deathday moves by whole days only</source>
        <translation>Le jour de la mort ne se déplace que par jours entiers</translation>
    </message>
    <message>
        <source>Added up</source>
        <extracomment>The amounts above, added up.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Added to your birth date, years first, then months, then days</source>
        <translation>S’ajoute à votre date de naissance, années d’abord, puis mois, puis jours</translation>
    </message>
    <message>
        <source>Your life span</source>
        <translation>Votre durée de vie</translation>
    </message>
    <message>
        <source>The years, months and days from your birth date to your deathday</source>
        <translation>Les années, mois et jours entre votre date de naissance et le jour de votre mort</translation>
    </message>
    <message>
        <source>Your deathday with only this answer changed</source>
        <translation>Le jour de votre mort si seule cette réponse changeait</translation>
    </message>
    <message>
        <source>Left out: a better answer to %1 would put the deathday after %2, the calendar&apos;s last day.</source>
        <extracomment>%1 names questions, such as &quot;personality and pet&quot;; %2 is the calendar&apos;s last day.</extracomment>
        <translation>Omis&#xa0;: une meilleure réponse concernant %1 placerait le jour de la mort après le dernier jour du calendrier (%2).</translation>
    </message>
    <message>
        <source>Changes the calendar cannot hold</source>
        <translation>Changements que le calendrier ne peut pas contenir</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Chaque réponse modifiable est déjà la meilleure possible.</translation>
    </message>
    <message>
        <source>No change would give you more time</source>
        <translation>Aucun changement ne vous donnerait plus de temps</translation>
    </message>
</context>
</TS>
