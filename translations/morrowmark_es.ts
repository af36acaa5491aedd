<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en_US">
<context>
    <name>AnswersFile</name>
    <message>
        <source>The answer &quot;%1&quot; is not a date written as text, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file, which stays in English.</extracomment>
        <translation>La respuesta «%1» no es una fecha escrita como texto, como «1960-01-31».</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is &quot;%2&quot;, which is not a date of the calendar written as year-month-day, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 is the date the file holds.</extracomment>
        <translation>La respuesta «%1» es «%2», que no es una fecha del calendario escrita como año-mes-día, como «1960-01-31».</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not one of %2.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 lists the names it may hold.</extracomment>
        <translation>La respuesta «%1» no es ninguna de estas: %2.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is neither true nor false.</source>
        <extracomment>%1 is the answer&apos;s name in the file; true and false stay in English.</extracomment>
        <translation>La respuesta «%1» no es ni true ni false.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 and %3 the lowest and highest number.</extracomment>
        <translation>La respuesta «%1» no es un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not text.</source>
        <extracomment>%1 is the answer&apos;s name in the file.</extracomment>
        <translation>La respuesta «%1» no es texto.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far larger than a file of answers.</source>
        <translation>Ocupa más de %1 KiB, mucho más que un archivo de respuestas.</translation>
    </message>
    <message>
        <source>It is not text in UTF-8.</source>
        <translation>No es texto en UTF-8.</translation>
    </message>
    <message>
        <source>It ends too soon, as if it were cut short.</source>
        <translation>Termina demasiado pronto, como si estuviera cortado.</translation>
    </message>
    <message>
        <source>It is not JSON text: a mistake at character %1.</source>
        <extracomment>%1 counts characters from the file&apos;s start.</extracomment>
        <translation>No es texto JSON: hay un error en el carácter %1.</translation>
    </message>
    <message>
        <source>It is not a file of answers saved by %1.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>No es un archivo de respuestas guardado por %1.</translation>
    </message>
    <message>
        <source>Its version is not a whole number from 1 up.</source>
        <translation>Su versión no es un número entero a partir de 1.</translation>
    </message>
    <message>
        <source>It was saved by a later %1, in version %2 of the file; this %1 reads version %3.</source>
        <extracomment>%1 is the program&apos;s name; %2 the file&apos;s version, %3 the one this program reads.</extracomment>
        <translation>Lo guardó un %1 más reciente, en la versión %2 del archivo; este %1 lee la versión %3.</translation>
    </message>
    <message>
        <source>It holds no answers.</source>
        <translation>No contiene respuestas.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; cannot be opened.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says what is wrong, in a sentence of its own.</extracomment>
        <translation>No se pueden abrir las respuestas de «%1».

%2</translation>
    </message>
    <message>
        <source>The answers could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says why, in a sentence of its own.</extracomment>
        <translation>No se pudieron guardar las respuestas como «%1».

%2</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is longer than the %2 characters its box holds.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 the most characters it may have.</extracomment>
        <translation>La respuesta «%1» es más larga que los %2 caracteres que admite su casilla.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 predicts the day that you will die.</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>%1 predice el día de tu muerte.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <extracomment>--help&apos;s own line in the help.</extracomment>
        <translation>Mostrar esta ayuda y terminar.</translation>
    </message>
    <message>
        <source>Show the version number and end.</source>
        <extracomment>--version&apos;s line in the help.</extracomment>
        <translation>Mostrar el número de versión y terminar.</translation>
    </message>
    <message>
        <source>Print the deathday that the answers in FILE give, and the days lived and left, without opening a window.</source>
        <translation>Escribir el día de tu muerte que dan las respuestas de FILE, y los días vividos y restantes, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>A file of answers (.%1) to open.</source>
        <extracomment>The name of the command line&apos;s file, as the help&apos;s usage line writes it.</extracomment>
        <translation>Un archivo de respuestas (.%1) que abrir.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo a la vez.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; give no deathday.

%2</source>
        <extracomment>%1 is the file&apos;s name; %2 says what is wrong, as the window&apos;s message says it.</extracomment>
        <translation>Las respuestas de «%1» no dan el día de tu muerte.

%2</translation>
    </message>
    <message>
        <source>Deathday: %1</source>
        <extracomment>The command line&apos;s lines; %1 is written as the results page writes it.</extracomment>
        <translation>Día de tu muerte: %1</translation>
    </message>
    <message>
        <source>Life span: %1</source>
        <translation>Esperanza de vida: %1</translation>
    </message>
    <message>
        <source>Days lived: %1</source>
        <translation>Días vividos: %1</translation>
    </message>
    <message>
        <source>Days left: %1</source>
        <translation>Días restantes: %1</translation>
    </message>
    <message>
        <source>The deathday has passed: you have lived longer than the average person.</source>
        <translation>El día de tu muerte ya pasó: has vivido más que la persona promedio.</translation>
    </message>
    <message>
        <source>With %1: print them as one JSON object, the same in every language.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>Con %1: escribirlos como un solo objeto JSON, igual en todos los idiomas.</translation>
    </message>
    <message>
        <source>%1 needs the file of answers to read.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>%1 necesita el archivo de respuestas que leer.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <extracomment>%1 and %2 are the options --json and --deathday, which stay as they are.</extracomment>
        <translation>%1 va con %2.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Written 2026 by the Morrowmark developers for Morrowmark Software</source>
        <translation>Escrito en 2026 por los desarrolladores de Morrowmark para Morrowmark Software</translation>
    </message>
    <message>
        <source>Pictures and icon made from Twemoji graphics, © Twitter/X and other contributors, licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). The headstone photograph is our own render.</source>
        <extracomment>The licence asks for this credit; keep the names, the licence and its address as they are.</extracomment>
        <translation>Imágenes e icono creados a partir de gráficos de Twemoji, © Twitter/X y otros colaboradores, con licencia CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). La fotografía de la lápida es un renderizado propio.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dialog Caption</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Título del diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Morrowmark Help</source>
        <translation>Ayuda de Morrowmark</translation>
    </message>
    <message>
        <source>Your computer must me set to the correct date and time for this program to work properly. This program is incompatible with some international versions of operating systems because the system calendar is formatted differently. The future version will be backwords compatible with both calendar systems. Please check for updates. If you find any bugs please contact us at %1 . If you have any suggestions that could improve any upcomming versions please email them to %2 . </source>
        <extracomment>%1 is the address for bugs, %2 the one for ideas. The English text keeps the slips of the original program (&quot;must me&quot;, &quot;backwords&quot;, &quot;upcomming&quot;); a translation need not.</extracomment>
        <translation>Tu equipo debe tener la fecha y la hora correctas para que este programa funcione bien. Este programa no es compatible con algunas versiones internacionales de sistemas operativos porque el calendario del sistema tiene otro formato. La próxima versión será compatible con ambos sistemas de calendario. Comprueba si hay actualizaciones. Si encuentras algún error, escríbenos a %1 . Si tienes sugerencias para mejorar las próximas versiones, envíalas por correo a %2 . </translation>
    </message>
</context>
<context>
    <name>ExplanationWords</name>
    <message>
        <source>half a year</source>
        <translation>medio año</translation>
    </message>
    <message>
        <source>half a month</source>
        <translation>medio mes</translation>
    </message>
    <message>
        <source>half a day</source>
        <translation>medio día</translation>
    </message>
    <message>
        <source>half a beer</source>
        <translation>media cerveza</translation>
    </message>
    <message>
        <source>%1 years</source>
        <extracomment>A fraction of years, such as &quot;0.4 years&quot;.</extracomment>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>A fraction of months, such as &quot;0.4 months&quot;.</extracomment>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>%1 days</source>
        <extracomment>A fraction of days, such as &quot;0.4 days&quot;.</extracomment>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 beers</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers&quot;.</extracomment>
        <translation>%1 cervezas</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 año</numerusform>
            <numerusform>%1 años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mes</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s)</source>
        <translation>
            <numerusform>%1 cerveza</numerusform>
            <numerusform>%1 cervezas</numerusform>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>What an answer does to the life span.</extracomment>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>%1 is an amount of time, such as &quot;2 years, 6 months and 3 days&quot;.</extracomment>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>%1 less</source>
        <translation>%1 menos</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>once a week</source>
        <translation>una vez a la semana</translation>
    </message>
    <message>
        <source>twice a week</source>
        <translation>dos veces a la semana</translation>
    </message>
    <message>
        <source>3 times a week</source>
        <translation>3 veces a la semana</translation>
    </message>
    <message>
        <source>4 times a week</source>
        <translation>4 veces a la semana</translation>
    </message>
    <message>
        <source>5 or more times a week</source>
        <translation>5 o más veces a la semana</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Exposure to cigarette smoke.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>second-hand smoke</source>
        <translation>humo ajeno</translation>
    </message>
    <message>
        <source>used to smoke</source>
        <translation>antes fumaba</translation>
    </message>
    <message>
        <source>moderate smoker</source>
        <translation>fumo con moderación</translation>
    </message>
    <message>
        <source>heavy smoker</source>
        <translation>fumo mucho</translation>
    </message>
    <message>
        <source>cocaine</source>
        <translation>cocaína</translation>
    </message>
    <message>
        <source>marijuana</source>
        <translation>marihuana</translation>
    </message>
    <message>
        <source>acid</source>
        <extracomment>The drug LSD.</extracomment>
        <translation>ácido</translation>
    </message>
    <message>
        <source>weed</source>
        <extracomment>The drug cannabis, as a list of drugs beside &quot;marijuana&quot; names it.</extracomment>
        <translation>hierba</translation>
    </message>
    <message>
        <source>ecstasy</source>
        <translation>éxtasis</translation>
    </message>
    <message>
        <source>heroin</source>
        <translation>heroína</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>An answer left empty.</extracomment>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>optimistic</source>
        <translation>optimista</translation>
    </message>
    <message>
        <source>none</source>
        <comment>personality</comment>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>pessimistic</source>
        <translation>pesimista</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night</source>
        <translation>
            <numerusform>%1 hora por noche</numerusform>
            <numerusform>%1 horas por noche</numerusform>
        </translation>
    </message>
    <message>
        <source>half a beer a week</source>
        <translation>media cerveza a la semana</translation>
    </message>
    <message>
        <source>%1 beers a week</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers a week&quot;.</extracomment>
        <translation>%1 cervezas a la semana</translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s) a week</source>
        <translation>
            <numerusform>%1 cerveza a la semana</numerusform>
            <numerusform>%1 cervezas a la semana</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting span</source>
        <translation>Esperanza de vida inicial</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Heart attack before</source>
        <translation>Infarto previo</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Stress</source>
        <extracomment>The noun: how much stress the user has.</extracomment>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Tabaco</translation>
    </message>
    <message>
        <source>Ever used drugs</source>
        <translation>Consumo de drogas</translation>
    </message>
    <message>
        <source>First drug checked</source>
        <translation>Primera droga marcada</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personalidad</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sueño</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Mascota</translation>
    </message>
    <message>
        <source>In the family</source>
        <extracomment>The illnesses that run in the user&apos;s family.</extracomment>
        <translation>Antecedentes familiares</translation>
    </message>
    <message>
        <source>starting span</source>
        <comment>inside a sentence</comment>
        <translation>esperanza de vida inicial</translation>
    </message>
    <message>
        <source>exercise</source>
        <comment>inside a sentence</comment>
        <translation>ejercicio</translation>
    </message>
    <message>
        <source>weight</source>
        <comment>inside a sentence</comment>
        <translation>peso</translation>
    </message>
    <message>
        <source>heart attack before</source>
        <comment>inside a sentence</comment>
        <translation>infarto previo</translation>
    </message>
    <message>
        <source>diet</source>
        <comment>inside a sentence</comment>
        <translation>alimentación</translation>
    </message>
    <message>
        <source>stress</source>
        <comment>inside a sentence</comment>
        <translation>estrés</translation>
    </message>
    <message>
        <source>drinks</source>
        <comment>inside a sentence</comment>
        <translation>alcohol</translation>
    </message>
    <message>
        <source>smoking</source>
        <comment>inside a sentence</comment>
        <translation>tabaco</translation>
    </message>
    <message>
        <source>ever used drugs</source>
        <comment>inside a sentence</comment>
        <translation>consumo de drogas</translation>
    </message>
    <message>
        <source>first drug checked</source>
        <comment>inside a sentence</comment>
        <translation>primera droga marcada</translation>
    </message>
    <message>
        <source>personality</source>
        <comment>inside a sentence</comment>
        <translation>personalidad</translation>
    </message>
    <message>
        <source>sleep</source>
        <comment>inside a sentence</comment>
        <translation>sueño</translation>
    </message>
    <message>
        <source>pet</source>
        <comment>inside a sentence</comment>
        <translation>mascota</translation>
    </message>
    <message>
        <source>in the family</source>
        <comment>inside a sentence</comment>
        <translation>antecedentes familiares</translation>
    </message>
    <message>
        <source>a man</source>
        <translation>un hombre</translation>
    </message>
    <message>
        <source>a woman</source>
        <translation>una mujer</translation>
    </message>
    <message>
        <source>overweight</source>
        <translation>sobrepeso</translation>
    </message>
    <message>
        <source>average</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <extracomment>%1 is a diet check box&apos;s caption, such as &quot;Fish&quot;.</extracomment>
        <translation>«%1» marcado</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>«%1» sin marcar</translation>
    </message>
    <message>
        <source>%1 of 10</source>
        <extracomment>A stress level on the scale from 0 to 10.</extracomment>
        <translation>%1 de 10</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (10 or more)</source>
        <translation>
            <numerusform>%1 hora por noche (10 o más)</numerusform>
            <numerusform>%1 horas por noche (10 o más)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (6 to 9)</source>
        <translation>
            <numerusform>%1 hora por noche (de 6 a 9)</numerusform>
            <numerusform>%1 horas por noche (de 6 a 9)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (5 or fewer)</source>
        <translation>
            <numerusform>%1 hora por noche (5 o menos)</numerusform>
            <numerusform>%1 horas por noche (5 o menos)</numerusform>
        </translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>An answer to a yes-or-no question.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>diabetes</source>
        <translation>diabetes</translation>
    </message>
    <message>
        <source>heart disease</source>
        <translation>enfermedades cardíacas</translation>
    </message>
    <message>
        <source>cancer</source>
        <translation>cáncer</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A change of an answer, from %1 to %2. A right-to-left language points the arrow left.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>check %1</source>
        <extracomment>Advice to check or uncheck a diet box; %1 is its caption, such as &quot;Fish&quot;.</extracomment>
        <translation>marca «%1»</translation>
    </message>
    <message>
        <source>uncheck %1</source>
        <translation>desmarca «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A question and its answer: &quot;Sleep: 8 hours a night&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Starting span for a man</source>
        <translation>Esperanza de vida inicial de un hombre</translation>
    </message>
    <message>
        <source>Starting span for a woman</source>
        <translation>Esperanza de vida inicial de una mujer</translation>
    </message>
    <message>
        <source>%1, rounded away</source>
        <extracomment>%1 is an amount such as &quot;0.4 days less&quot;, which rounding to whole days takes away again.</extracomment>
        <translation>%1, que se pierde al redondear</translation>
    </message>
    <message>
        <source>Also checked: %1</source>
        <extracomment>%1 lists drugs, such as &quot;acid and heroin&quot;.</extracomment>
        <translation>También marcadas: %1</translation>
    </message>
    <message>
        <source>not counted: only the first checked drug counts</source>
        <translation>no cuenta: solo cuenta la primera droga marcada</translation>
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
            <numerusform>%1, %2 día más tarde</numerusform>
            <numerusform>%1, %2 días más tarde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>before a figure</comment>
        <extracomment>Joins the last item of a list when it begins with a figure: &quot;2 years, 6 months and 3 days&quot;. Hebrew puts a maqaf between the conjunction and the figure.</extracomment>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads for a figure: %1 its caption, %2 the figure, as in &quot;Heart beats you have had: 53,244,001&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HowSureWords</name>
    <message>
        <source>The birth date, %1, is still to come, and the life tables speak only of people already born.</source>
        <extracomment>%1 is the birth date with its weekday.</extracomment>
        <translation>La fecha de nacimiento, %1, todavía no ha llegado, y las tablas de mortalidad solo hablan de personas ya nacidas.</translation>
    </message>
    <message>
        <source>Someone born on %1 is older today than the life tables reach: they end at age %2.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the oldest age the tables reach.</extracomment>
        <translation>Quien nació el %1 tiene hoy más edad de la que alcanzan las tablas de mortalidad: terminan a los %2 años.</translation>
    </message>
    <message>
        <source>For someone born on %1 the deaths would go on past %2, the last year the calendar holds, so they cannot be shown.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the calendar&apos;s last year.</extracomment>
        <translation>Para quienes nacieron el %1, las muertes seguirían más allá de %2, el último año que abarca el calendario, así que no se pueden mostrar.</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day, %1, is already past, so there is nothing to set beside it.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday.</extracomment>
        <translation>El día de Morrowmark, %1, ya pasó, así que no hay nada que poner a su lado.</translation>
    </message>
    <message>
        <source>Of 100 women born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <extracomment>%1 is the birth date with its weekday; %2 and %4 are dates, %3 and %5 the ages on them. Of 100 such people, 50 die before %2 and 25 live past %4.</extracomment>
        <translation>De 100 mujeres nacidas el %1 que hoy están vivas, la mitad muere antes del %2 (a los %3 años) y la otra mitad después; una de cada cuatro vive más allá del %4 (a los %5 años).</translation>
    </message>
    <message>
        <source>Of 100 men born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <translation>De 100 hombres nacidos el %1 que hoy están vivos, la mitad muere antes del %2 (a los %3 años) y la otra mitad después; uno de cada cuatro vive más allá del %4 (a los %5 años).</translation>
    </message>
    <message>
        <source>Eight in ten of them die between %1 (age %2) and %3 (age %4).</source>
        <extracomment>%1 and %3 are dates, %2 and %4 the ages on them: 10 of the 100 have died by %1, 90 by %3.</extracomment>
        <translation>Ocho de cada diez mueren entre el %1 (a los %2 años) y el %3 (a los %4 años).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of them have died</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 muerte</numerusform>
            <numerusform>%1 muertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are alive</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 persona viva</numerusform>
            <numerusform>%1 personas vivas</numerusform>
        </translation>
    </message>
    <message>
        <source>By Morrowmark&apos;s day, %1, %2 and %3.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday; %2 says how many of the 100 have died by then, &quot;22 of them have died&quot;; %3 how many are alive, &quot;78 are alive&quot;.</extracomment>
        <translation>Para el día de Morrowmark, %1, se cuentan %2 y %3.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for women born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <extracomment>Under the picture: what its figures are, and what they are not.</extracomment>
        <translation>Estas cifras son estadísticas de la población de Estados Unidos para mujeres nacidas en tu fecha de nacimiento, tomadas de las tablas de mortalidad de la Social Security Administration. No saben nada de tus respuestas, que solo cuenta el día de Morrowmark.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for men born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <translation>Estas cifras son estadísticas de la población de Estados Unidos para hombres nacidos en tu fecha de nacimiento, tomadas de las tablas de mortalidad de la Social Security Administration. No saben nada de tus respuestas, que solo cuenta el día de Morrowmark.</translation>
    </message>
</context>
<context>
    <name>LifeWeeksPicture</name>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semana</numerusform>
            <numerusform>%1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 año</numerusform>
            <numerusform>%1 años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mes</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your life in weeks</source>
        <translation>Tu vida en semanas</translation>
    </message>
    <message>
        <source>%1 lived, %2 left. Time left: %3, %4 and %5, or %6 and %7, or %8, or %9.</source>
        <extracomment>%1 and %2 count weeks; the time left follows as years (%3), months (%4) and days (%5), as weeks (%6) and days (%7), as days (%8) and as hours (%9).</extracomment>
        <translation>%1 vividas, %2 por delante. Tiempo restante: %3, %4 y %5, o %6 y %7, o %8, o %9.</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Todas las respuestas que puedes cambiar ya tienen el mejor valor posible.</translation>
    </message>
    <message>
        <source>Extra weeks with the best change (%1): %2 later</source>
        <extracomment>%1 is the change, such as &quot;Sleep: 0 → 10 hours a night&quot;; %2 counts days.</extracomment>
        <translation>Semanas extra con el mejor cambio (%1): %2 más tarde</translation>
    </message>
    <message>
        <source>Your life in weeks: born %1, deathday %2</source>
        <extracomment>The picture&apos;s title; %1 and %2 are dates with their weekdays.</extracomment>
        <translation>Tu vida en semanas: nacimiento el %1, muerte el %2</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Over the column of ages, in a narrow space.</extracomment>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Weeks lived</source>
        <translation>Semanas vividas</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Weeks left, to the deathday&apos;s week</source>
        <translation>Semanas restantes, hasta la semana de tu muerte</translation>
    </message>
</context>
<context>
    <name>LocalTexts</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>How a sentence names a month of a year, in the letters of QLocale&apos;s date formats: MMMM the month&apos;s name, yyyy the year, words in single quotes: &quot;MMMM &apos;de&apos; yyyy&quot; for &quot;febrero de 2001&quot;.</extracomment>
        <translation>MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>PrintResults</name>
    <message>
        <source>%1 cannot be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why, in a sentence of its own.</extracomment>
        <translation>%1 no se puede imprimir.

%2

¿Quieres guardar la página como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>%1 could not be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <translation>%1 no se pudo imprimir.

%2

¿Quieres guardar la página como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page was closed before it could be saved.</source>
        <translation>La página se cerró antes de poder guardarla.</translation>
    </message>
    <message>
        <source>%1 could not be saved as a PDF file.

%2</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why.</extracomment>
        <translation>%1 no se pudo guardar como archivo PDF.

%2</translation>
    </message>
    <message>
        <source>Your Deathday</source>
        <extracomment>Begins messages such as &quot;Your Deathday cannot be printed.&quot;</extracomment>
        <translation>La página «El día de tu muerte»</translation>
    </message>
    <message>
        <source>Save Your Personal Deathday</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Guardar el día de tu muerte</translation>
    </message>
    <message>
        <source>Deathday.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Día de la muerte.pdf</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The file &quot;%1&quot; could not take another page.</source>
        <translation>El archivo «%1» no admitió otra página.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>No se pudo escribir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>No file was given to save the page in.</source>
        <translation>No se indicó ningún archivo en el que guardar la página.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>No se pudo crear el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The printing service (CUPS) is not running or cannot be reached at &quot;%1&quot;: %2</source>
        <extracomment>%1 is the print server&apos;s name, %2 CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>El servicio de impresión (CUPS) no está en marcha o no se puede acceder a él en «%1»: %2</translation>
    </message>
    <message>
        <source>CUPS gives no reason.</source>
        <translation>CUPS no indica ningún motivo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; aborted the job: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>La impresora «%1» interrumpió el trabajo: %2</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; was cancelled: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>Se canceló el trabajo en la impresora «%1»: %2</translation>
    </message>
    <message>
        <source>The printing service (CUPS) cannot be used here: %1</source>
        <extracomment>%1 is the reason the CUPS library could not be opened.</extracomment>
        <translation>El servicio de impresión (CUPS) no se puede usar aquí: %1</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>No hay ninguna impresora configurada en este equipo.</translation>
    </message>
    <message>
        <source>This computer has printers but no default printer.</source>
        <translation>Hay impresoras en este equipo, pero ninguna está configurada como predeterminada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>La impresora «%1» no acepta trabajos: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>La impresora «%1» está detenida: %2</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>No se pudo crear la página para la impresora «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>La impresora «%1» rechazó el trabajo: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation>La impresora «%1» no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the page.</source>
        <translation>La impresora «%1» no aceptó la página.</translation>
    </message>
    <message>
        <source>The default printer could not be found.</source>
        <translation>No se encontró la impresora predeterminada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be opened for printing.</source>
        <translation>No se pudo abrir la impresora «%1» para imprimir.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, such as 2.0.5.</extracomment>
        <translation>Versión %1</translation>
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
        <translation>Cuántas de cada 100 personas siguen vivas, año tras año</translation>
    </message>
    <message>
        <source>Still alive, of 100 alive today</source>
        <extracomment>Over the picture&apos;s upright axis.</extracomment>
        <translation>Siguen vivas, de 100 vivas hoy</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Names the row of calendar years under the picture, in a narrow space.</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Names the row of ages under the years, in a narrow space.</extracomment>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Half have died: %1</source>
        <extracomment>Names the line of the day by which half of the 100 have died; %1 is that date.</extracomment>
        <translation>Ha muerto la mitad: %1</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day: %1</source>
        <extracomment>Names the line of the program&apos;s own deathday; %1 is that date.</extracomment>
        <translation>Día de Morrowmark: %1</translation>
    </message>
    <message>
        <source>The middle half of the deaths, 25 to 75 of 100</source>
        <translation>La mitad central de las muertes, de 25 a 75 de 100</translation>
    </message>
    <message>
        <source>The middle 80, 10 to 90 of 100</source>
        <translation>Las 80 centrales, de 10 a 90 de 100</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Opens the system&apos;s own program that shows the computer&apos;s details.</extracomment>
        <translation>&amp;Información del sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation>Contacto: %1</translation>
    </message>
    <message>
        <source>Updates: %1</source>
        <translation>Actualizaciones: %1</translation>
    </message>
    <message>
        <source>The information for this program is based on the average person. Make sure your computer&apos;s clock is set to the correct date!</source>
        <translation>La información de este programa se basa en la persona promedio. ¡Asegúrate de que el reloj de tu equipo tenga la fecha correcta!</translation>
    </message>
    <message>
        <source>Life tables: US Social Security Administration, 2020 Trustees Report (public domain).</source>
        <extracomment>Where the death rates behind How Sure Is This Day? come from: the yearly report of the US Social Security trustees. A work of the US government, free for anyone to use.</extracomment>
        <translation>Tablas de mortalidad: Social Security Administration de Estados Unidos, informe de los Trustees de 2020 (dominio público).</translation>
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
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader calls the page&apos;s photograph.</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Month of Birth:</source>
        <translation>Mes de nacimiento:</translation>
    </message>
    <message>
        <source>Month of Birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Day of Birth:</source>
        <translation>Día de nacimiento:</translation>
    </message>
    <message>
        <source>Day of Birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Year of Birth:</source>
        <translation>Año de nacimiento:</translation>
    </message>
    <message>
        <source>Year of Birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>How many times a week do you exercise?</source>
        <translation>¿Cuántas veces a la semana haces ejercicio?</translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation>Tu peso:</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation>Sobrepeso</translation>
    </message>
    <message>
        <source>Have you had a heart attack before?</source>
        <translation>¿Has tenido algún infarto?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Your diet consists of:</source>
        <translation>Tu alimentación incluye:</translation>
    </message>
    <message>
        <source>Fruits and Vegetables</source>
        <translation>Frutas y verduras</translation>
    </message>
    <message>
        <source>Beef / Pork</source>
        <extracomment>A diet check box: red meat.</extracomment>
        <translation>Carne de vaca / cerdo</translation>
    </message>
    <message>
        <source>Poultry</source>
        <translation>Aves</translation>
    </message>
    <message>
        <source>Junk Food</source>
        <translation>Comida basura</translation>
    </message>
    <message>
        <source>Daily Vitamins</source>
        <translation>Vitaminas a diario</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Pescado</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>Stress / Drugs</source>
        <extracomment>A tab of the questionnaire.</extracomment>
        <translation>Estrés / drogas</translation>
    </message>
    <message>
        <source>How much stress do you have?</source>
        <translation>¿Qué nivel de estrés tienes?</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The stress scale&apos;s low end, in a narrow space under the slider.</extracomment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>The middle of the stress scale, in a narrow space under the slider.</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The stress scale&apos;s high end, in a narrow space under the slider.</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Do you drink:</source>
        <translation>Consumo de alcohol:</translation>
    </message>
    <message>
        <source>Number of beers you drink a week: (ex. 5)</source>
        <translation>Cervezas que bebes por semana: (p. ej., 5)</translation>
    </message>
    <message>
        <source>Number of beers you drink a week</source>
        <translation>Cervezas que bebes por semana</translation>
    </message>
    <message>
        <source>What is your exposure to cigarette smoke:</source>
        <translation>Tu exposición al humo del tabaco:</translation>
    </message>
    <message>
        <source>Have you ever used drugs?</source>
        <translation>¿Alguna vez has consumido drogas?</translation>
    </message>
    <message>
        <source>Which drugs have you used heavily?</source>
        <translation>¿De qué drogas has abusado?</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Cocaína</translation>
    </message>
    <message>
        <source>Marijuana</source>
        <translation>Marihuana</translation>
    </message>
    <message>
        <source>Acid</source>
        <extracomment>The drug LSD, in a small check box.</extracomment>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Weed</source>
        <extracomment>The drug cannabis, in a small check box beside &quot;Marijuana&quot;.</extracomment>
        <translation>Hierba</translation>
    </message>
    <message>
        <source>Ecstasy</source>
        <translation>Éxtasis</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Heroína</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personalidad</translation>
    </message>
    <message>
        <source>What is your personality</source>
        <translation>Tu personalidad</translation>
    </message>
    <message>
        <source>Optimistic</source>
        <translation>Optimista</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Pessimistic</source>
        <translation>Pesimista</translation>
    </message>
    <message>
        <source>On average, how many hours of sleep do you get a night?</source>
        <translation>¿Cuántas horas duermes por noche, en promedio?</translation>
    </message>
    <message>
        <source>0   1  2   3   4   5   6  7   8   9 10 11 12</source>
        <translation>0   1  2   3   4   5   6  7   8   9 10 11 12</translation>
    </message>
    <message>
        <source>Do you own a pet?</source>
        <translation>¿Tienes mascota?</translation>
    </message>
    <message>
        <source>Do any of the following run in your family?</source>
        <translation>¿Hay en tu familia casos de estas enfermedades?</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Diabetes</translation>
    </message>
    <message>
        <source>Heart Disease</source>
        <translation>Enfermedades cardíacas</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Ca&amp;lcular</translation>
    </message>
    <message>
        <source>Deathday</source>
        <extracomment>A tab: the page with the prediction.</extracomment>
        <translation>Día de la muerte</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Día estimado de tu muerte:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Tu línea de tiempo personal:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Muerte</translation>
    </message>
    <message>
        <source>Years lived</source>
        <translation>Años vividos</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Segundos de vida que te quedan:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Calculando los segundos</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Latidos hasta ahora:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Latidos que te quedan:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Respiraciones hasta ahora:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Respiraciones que te quedan:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Why This Day?</source>
        <translation>¿&amp;Por qué este día?</translation>
    </message>
    <message>
        <source>&amp;Life in Weeks</source>
        <translation>Tu &amp;vida en semanas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Empezar de nuevo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>how many times a week you exercise</comment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 Time</source>
        <comment>how many times a week you exercise</comment>
        <translation>1 vez</translation>
    </message>
    <message>
        <source>2 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>2 veces</translation>
    </message>
    <message>
        <source>3 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>3 veces</translation>
    </message>
    <message>
        <source>4 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>4 veces</translation>
    </message>
    <message>
        <source>5 or more Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>5 o más veces</translation>
    </message>
    <message>
        <source>None</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Second-hand smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Humo ajeno</translation>
    </message>
    <message>
        <source>Used to smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Antes fumaba</translation>
    </message>
    <message>
        <source>Moderate smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Fumo con moderación</translation>
    </message>
    <message>
        <source>Heavy smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Fumo mucho</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>El día previsto de tu muerte y su día de la semana</translation>
    </message>
    <message>
        <source>Your birthday, at the start of your personal timeline</source>
        <translation>Tu nacimiento, al principio de tu línea de tiempo personal</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>The name a screen reader gives today&apos;s date on the timeline.</extracomment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Today, on your personal timeline</source>
        <translation>Hoy, en tu línea de tiempo personal</translation>
    </message>
    <message>
        <source>Your deathday, at the end of your personal timeline</source>
        <translation>El día de tu muerte, al final de tu línea de tiempo personal</translation>
    </message>
    <message>
        <source>Counts down every second</source>
        <translation>Disminuye cada segundo</translation>
    </message>
    <message>
        <source>Counts up with every heart beat</source>
        <translation>Aumenta con cada latido</translation>
    </message>
    <message>
        <source>Counts down with every heart beat</source>
        <translation>Disminuye con cada latido</translation>
    </message>
    <message>
        <source>Counts up with every breath</source>
        <translation>Aumenta con cada respiración</translation>
    </message>
    <message>
        <source>Counts down with every breath</source>
        <translation>Disminuye con cada respiración</translation>
    </message>
    <message>
        <source>%1, between %2 and %3</source>
        <extracomment>A stress level between two of the scale&apos;s words: &quot;3, between Low and Medium&quot;.</extracomment>
        <translation>%1, entre %2 y %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <extracomment>Hours of sleep a night, as the slider stands.</extracomment>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 predicts the day that you will die by asking you questions about your life. Enter your birthday below and press next. You will be asked more questions to better our prediction in your personal Deathday.</source>
        <extracomment>&quot;Next&quot; is the caption of the page&apos;s Next button.</extracomment>
        <translation>%1 predice el día de tu muerte haciéndote preguntas sobre tu vida. Indica tu fecha de nacimiento abajo y pulsa Siguiente. Después te haremos más preguntas para afinar la predicción del día de tu muerte.</translation>
    </message>
    <message>
        <source>Congratulations! You have lived longer than the average person!</source>
        <translation>¡Felicidades! ¡Has vivido más que la persona promedio!</translation>
    </message>
    <message>
        <source>WOW</source>
        <extracomment>The title of the message that congratulates a user who outlived the prediction.</extracomment>
        <translation>¡GUAU!</translation>
    </message>
    <message>
        <source>%1 of %2 years lived</source>
        <translation>%1 de %2 años vividos</translation>
    </message>
    <message>
        <source>The month of birth is empty. Please choose a month from the list.</source>
        <translation>El mes de nacimiento está vacío. Elige un mes de la lista.</translation>
    </message>
    <message>
        <source>The month of birth &quot;%1&quot; is not a month. Please choose a month from the list, 01 to 12.</source>
        <translation>El mes de nacimiento «%1» no es un mes. Elige un mes de la lista, del 01 al 12.</translation>
    </message>
    <message>
        <source>The day of birth is empty. Please choose a day from the list.</source>
        <translation>El día de nacimiento está vacío. Elige un día de la lista.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; does not exist in %2. Please choose a day that %2 has.</source>
        <extracomment>%2 is a month and its year, such as &quot;February 2001&quot;.</extracomment>
        <translation>El día de nacimiento «%1» no existe en %2. Elige un día que exista en %2.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; is not a day. Please choose a day from the list, 01 to 31.</source>
        <translation>El día de nacimiento «%1» no es un día. Elige un día de la lista, del 01 al 31.</translation>
    </message>
    <message>
        <source>The year of birth is empty. Please choose a year from the list or type four digits.</source>
        <translation>El año de nacimiento está vacío. Elige un año de la lista o escribe cuatro cifras.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is too long ago for the calendar, which starts at the year 100. Please choose a year from the list.</source>
        <translation>El año de nacimiento «%1» es demasiado antiguo para el calendario, que empieza en el año 100. Elige un año de la lista.</translation>
    </message>
    <message>
        <source>With the year of birth &quot;%1&quot;, the deathday falls outside the years 100 to 9999 that the calendar holds. Please choose a year from the list.</source>
        <translation>Con el año de nacimiento «%1», el día de tu muerte cae fuera de los años 100 a 9999 que abarca el calendario. Elige un año de la lista.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is not a year. Please choose a year from the list or type four digits.</source>
        <translation>El año de nacimiento «%1» no es un año. Elige un año de la lista o escribe cuatro cifras.</translation>
    </message>
    <message>
        <source>No sex is chosen. Please choose %1 or %2 from the list.</source>
        <extracomment>%1 and %2 are the entries of the list of sexes, &quot;Male&quot; and &quot;Female&quot;.</extracomment>
        <translation>No has elegido el sexo. Elige «%1» o «%2» en la lista.</translation>
    </message>
    <message>
        <source>The number of drinks &quot;%1&quot; is too large to work out a deathday. Please type how many beers you drink a week, such as 5.</source>
        <translation>El número de bebidas «%1» es demasiado grande para calcular el día de tu muerte. Escribe cuántas cervezas bebes a la semana, por ejemplo, 5.</translation>
    </message>
    <message>
        <source>How &amp;Sure Is This Day?</source>
        <translation>¿&amp;Cuán seguro es este día?</translation>
    </message>
    <message>
        <source>&amp;Open Answers...</source>
        <translation>&amp;Abrir respuestas...</translation>
    </message>
    <message>
        <source>Save &amp;Answers As...</source>
        <translation>Guardar &amp;respuestas como...</translation>
    </message>
    <message>
        <source>%1 answers (*.%2)</source>
        <extracomment>The file chooser&apos;s filter; %1 is the program&apos;s name.</extracomment>
        <translation>Respuestas de %1 (*.%2)</translation>
    </message>
    <message>
        <source>Save Your Answers</source>
        <extracomment>The title of the file chooser that saves the answers.</extracomment>
        <translation>Guardar tus respuestas</translation>
    </message>
    <message>
        <source>My answers.morrowmark</source>
        <extracomment>The file name offered, in letters a file name can hold; keep the suffix.</extracomment>
        <translation>Mis respuestas.morrowmark</translation>
    </message>
    <message>
        <source>Open Your Answers</source>
        <extracomment>The title of the file chooser that opens a file of answers.</extracomment>
        <translation>Abrir tus respuestas</translation>
    </message>
</context>
<context>
    <name>frmHowSure</name>
    <message>
        <source>How Sure Is This Day?</source>
        <extracomment>Begins messages such as &quot;How Sure Is This Day? cannot be printed.&quot;</extracomment>
        <translation>¿Cuán seguro es este día?</translation>
    </message>
    <message>
        <source>Prints the picture and its words on the default printer (Ctrl+P)</source>
        <translation>Imprime la imagen y su texto en la impresora predeterminada (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The spread of deaths in words</source>
        <translation>La distribución de las muertes en palabras</translation>
    </message>
    <message>
        <source>Where the figures come from</source>
        <translation>De dónde salen las cifras</translation>
    </message>
    <message>
        <source>Save How Sure Is This Day?</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Guardar «¿Cuán seguro es este día?»</translation>
    </message>
    <message>
        <source>How Sure Is This Day.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Cuán seguro es este día.pdf</translation>
    </message>
</context>
<context>
    <name>frmLifeInWeeks</name>
    <message>
        <source>Life in Weeks</source>
        <translation>Tu vida en semanas</translation>
    </message>
    <message>
        <source>Prints the picture on the default printer (Ctrl+P)</source>
        <translation>Imprime la imagen en la impresora predeterminada (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Your Life in Weeks</source>
        <extracomment>Begins messages such as &quot;Your Life in Weeks cannot be printed.&quot;</extracomment>
        <translation>La página «Tu vida en semanas»</translation>
    </message>
    <message>
        <source>Save Your Life in Weeks</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Guardar tu vida en semanas</translation>
    </message>
    <message>
        <source>Life in Weeks.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Tu vida en semanas.pdf</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Your Personal Deathday!</source>
        <translation>¡El día de tu muerte, solo para ti!</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Día estimado de tu muerte:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Tu línea de tiempo personal:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Muerte</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Segundos de vida que te quedan:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Calculando los segundos</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Latidos hasta ahora:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Latidos que te quedan:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Respiraciones hasta ahora:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Respiraciones que te quedan:</translation>
    </message>
    <message>
        <source>Printed On %1</source>
        <extracomment>Under the printed page&apos;s photograph; %1 is the date of printing.</extracomment>
        <translation>Impreso el %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Press any key to continue</source>
        <translation>Pulsa cualquier tecla para continuar</translation>
    </message>
    <message>
        <source>Predict the day you will die!</source>
        <translation>¡Descubre qué día vas a morir!</translation>
    </message>
    <message>
        <source>By the Morrowmark developers</source>
        <translation>Por los desarrolladores de Morrowmark</translation>
    </message>
</context>
<context>
    <name>frmWhyThisDay</name>
    <message>
        <source>Why This Day?</source>
        <translation>¿Por qué este día?</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Día estimado de tu muerte:</translation>
    </message>
    <message>
        <source>How the day was worked out:</source>
        <translation>Cómo se calculó el día:</translation>
    </message>
    <message>
        <source>What would give you more time:</source>
        <translation>Qué te daría más tiempo:</translation>
    </message>
    <message>
        <source>Never offered, as no one can change them from now on: the sex, the birth date, a past heart attack, illnesses in the family, having ever used drugs, having smoked.</source>
        <translation>Nunca se sugieren, porque nadie puede cambiarlos a estas alturas: el sexo, la fecha de nacimiento, un infarto previo, las enfermedades en la familia, haber consumido drogas alguna vez y haber fumado.</translation>
    </message>
    <message>
        <source>These are Morrowmark&apos;s own rules, not medical advice.</source>
        <translation>Estas son reglas propias de Morrowmark, no consejos médicos.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>El día previsto de tu muerte y su día de la semana</translation>
    </message>
    <message>
        <source>The answers no change is offered for, and why</source>
        <translation>Las respuestas para las que no se sugiere ningún cambio, y por qué</translation>
    </message>
    <message>
        <source>The life span your answers start from</source>
        <translation>La esperanza de vida de la que parten tus respuestas</translation>
    </message>
    <message>
        <source>How this answer moves your life span</source>
        <translation>Cómo cambia esta respuesta tu esperanza de vida</translation>
    </message>
    <message>
        <source>Checked drugs that do not move your life span</source>
        <translation>Drogas marcadas que no cambian tu esperanza de vida</translation>
    </message>
    <message>
        <source>Rounded to whole days</source>
        <translation>Redondeado a días enteros</translation>
    </message>
    <message>
        <source>The deathday moves by whole days only</source>
        <translation>El día de tu muerte solo se mueve en días enteros</translation>
    </message>
    <message>
        <source>Added up</source>
        <extracomment>The amounts above, added up.</extracomment>
        <translation>En total</translation>
    </message>
    <message>
        <source>Added to your birth date, years first, then months, then days</source>
        <translation>Sumado a tu fecha de nacimiento: primero los años, luego los meses y después los días</translation>
    </message>
    <message>
        <source>Your life span</source>
        <translation>Tu esperanza de vida</translation>
    </message>
    <message>
        <source>The years, months and days from your birth date to your deathday</source>
        <translation>Los años, meses y días desde tu fecha de nacimiento hasta el día de tu muerte</translation>
    </message>
    <message>
        <source>Your deathday with only this answer changed</source>
        <translation>El día de tu muerte si solo cambias esta respuesta</translation>
    </message>
    <message>
        <source>Left out: a better answer to %1 would put the deathday after %2, the calendar&apos;s last day.</source>
        <extracomment>%1 names questions, such as &quot;personality and pet&quot;; %2 is the calendar&apos;s last day.</extracomment>
        <translation>Omitido: con una mejor respuesta sobre %1, el día de tu muerte caería después del %2, el último día del calendario.</translation>
    </message>
    <message>
        <source>Changes the calendar cannot hold</source>
        <translation>Cambios que el calendario no puede abarcar</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Todas las respuestas que puedes cambiar ya tienen el mejor valor posible.</translation>
    </message>
    <message>
        <source>No change would give you more time</source>
        <translation>Ningún cambio te daría más tiempo</translation>
    </message>
</context>
</TS>
