<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AnswersFile</name>
    <message>
        <source>The answer &quot;%1&quot; is not a date written as text, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file, which stays in English.</extracomment>
        <translation>A resposta “%1” não é uma data escrita como texto, como “1960-01-31”.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is &quot;%2&quot;, which is not a date of the calendar written as year-month-day, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 is the date the file holds.</extracomment>
        <translation>A resposta “%1” é “%2”, que não é uma data do calendário escrita como ano-mês-dia, como “1960-01-31”.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not one of %2.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 lists the names it may hold.</extracomment>
        <translation>A resposta “%1” não é nenhuma destas: %2.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is neither true nor false.</source>
        <extracomment>%1 is the answer&apos;s name in the file; true and false stay in English.</extracomment>
        <translation>A resposta “%1” não é nem true nem false.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 and %3 the lowest and highest number.</extracomment>
        <translation>A resposta “%1” não é um número inteiro de %2 a %3.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not text.</source>
        <extracomment>%1 is the answer&apos;s name in the file.</extracomment>
        <translation>A resposta “%1” não é texto.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far larger than a file of answers.</source>
        <translation>Ele tem mais de %1 KiB, muito mais que um arquivo de respostas.</translation>
    </message>
    <message>
        <source>It is not text in UTF-8.</source>
        <translation>Ele não é texto em UTF-8.</translation>
    </message>
    <message>
        <source>It ends too soon, as if it were cut short.</source>
        <translation>Ele termina cedo demais, como se tivesse sido cortado.</translation>
    </message>
    <message>
        <source>It is not JSON text: a mistake at character %1.</source>
        <extracomment>%1 counts characters from the file&apos;s start.</extracomment>
        <translation>Ele não é texto JSON: há um erro no caractere %1.</translation>
    </message>
    <message>
        <source>It is not a file of answers saved by %1.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Ele não é um arquivo de respostas salvo pelo %1.</translation>
    </message>
    <message>
        <source>Its version is not a whole number from 1 up.</source>
        <translation>A versão dele não é um número inteiro a partir de 1.</translation>
    </message>
    <message>
        <source>It was saved by a later %1, in version %2 of the file; this %1 reads version %3.</source>
        <extracomment>%1 is the program&apos;s name; %2 the file&apos;s version, %3 the one this program reads.</extracomment>
        <translation>Ele foi salvo por um %1 mais recente, na versão %2 do arquivo; este %1 lê a versão %3.</translation>
    </message>
    <message>
        <source>It holds no answers.</source>
        <translation>Ele não contém respostas.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; cannot be opened.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says what is wrong, in a sentence of its own.</extracomment>
        <translation>Não é possível abrir as respostas de “%1”.

%2</translation>
    </message>
    <message>
        <source>The answers could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says why, in a sentence of its own.</extracomment>
        <translation>Não foi possível salvar as respostas como “%1”.

%2</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is longer than the %2 characters its box holds.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 the most characters it may have.</extracomment>
        <translation>A resposta “%1” é mais longa que os %2 caracteres que a caixa comporta.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 predicts the day that you will die.</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>%1 prevê o dia da sua morte.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <extracomment>--help&apos;s own line in the help.</extracomment>
        <translation>Mostrar esta ajuda e terminar.</translation>
    </message>
    <message>
        <source>Show the version number and end.</source>
        <extracomment>--version&apos;s line in the help.</extracomment>
        <translation>Mostrar o número da versão e terminar.</translation>
    </message>
    <message>
        <source>Print the deathday that the answers in FILE give, and the days lived and left, without opening a window.</source>
        <translation>Escrever o dia da sua morte segundo as respostas em FILE, e os dias vividos e restantes, sem abrir nenhuma janela.</translation>
    </message>
    <message>
        <source>A file of answers (.%1) to open.</source>
        <extracomment>The name of the command line&apos;s file, as the help&apos;s usage line writes it.</extracomment>
        <translation>Um arquivo de respostas (.%1) a abrir.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Só é possível abrir um arquivo por vez.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; give no deathday.

%2</source>
        <extracomment>%1 is the file&apos;s name; %2 says what is wrong, as the window&apos;s message says it.</extracomment>
        <translation>As respostas de “%1” não dão o dia da sua morte.

%2</translation>
    </message>
    <message>
        <source>Deathday: %1</source>
        <extracomment>The command line&apos;s lines; %1 is written as the results page writes it.</extracomment>
        <translation>Dia da sua morte: %1</translation>
    </message>
    <message>
        <source>Life span: %1</source>
        <translation>Expectativa de vida: %1</translation>
    </message>
    <message>
        <source>Days lived: %1</source>
        <translation>Dias vividos: %1</translation>
    </message>
    <message>
        <source>Days left: %1</source>
        <translation>Dias restantes: %1</translation>
    </message>
    <message>
        <source>The deathday has passed: you have lived longer than the average person.</source>
        <translation>O dia da sua morte já passou: você viveu mais que a pessoa média.</translation>
    </message>
    <message>
        <source>With %1: print them as one JSON object, the same in every language.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>Com %1: escrevê-los como um único objeto JSON, igual em todos os idiomas.</translation>
    </message>
    <message>
        <source>%1 needs the file of answers to read.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>%1 precisa do arquivo de respostas a ler.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <extracomment>%1 and %2 are the options --json and --deathday, which stay as they are.</extracomment>
        <translation>%1 vai com %2.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Written 2026 by the Morrowmark developers for Morrowmark Software</source>
        <translation>Escrito em 2026 pelos desenvolvedores do Morrowmark para a Morrowmark Software</translation>
    </message>
    <message>
        <source>Pictures and icon made from Twemoji graphics, © Twitter/X and other contributors, licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). The headstone photograph is our own render.</source>
        <extracomment>The licence asks for this credit; keep the names, the licence and its address as they are.</extracomment>
        <translation>Imagens e ícone feitos a partir de gráficos do Twemoji, © Twitter/X e outros colaboradores, licenciados sob CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). A fotografia da lápide é uma renderização nossa.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dialog Caption</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Título da caixa de diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Morrowmark Help</source>
        <translation>Ajuda do Morrowmark</translation>
    </message>
    <message>
        <source>Your computer must me set to the correct date and time for this program to work properly. This program is incompatible with some international versions of operating systems because the system calendar is formatted differently. The future version will be backwords compatible with both calendar systems. Please check for updates. If you find any bugs please contact us at %1 . If you have any suggestions that could improve any upcomming versions please email them to %2 . </source>
        <extracomment>%1 is the address for bugs, %2 the one for ideas. The English text keeps the slips of the original program (&quot;must me&quot;, &quot;backwords&quot;, &quot;upcomming&quot;); a translation need not.</extracomment>
        <translation>Seu computador precisa estar com a data e a hora corretas para que este programa funcione bem. Este programa é incompatível com algumas versões internacionais de sistemas operacionais porque o calendário do sistema tem outro formato. A próxima versão será compatível com os dois sistemas de calendário. Verifique se há atualizações. Se encontrar algum erro, fale conosco em %1 . Se tiver sugestões para melhorar as próximas versões, envie-as por e-mail para %2 . </translation>
    </message>
</context>
<context>
    <name>ExplanationWords</name>
    <message>
        <source>half a year</source>
        <translation>meio ano</translation>
    </message>
    <message>
        <source>half a month</source>
        <translation>meio mês</translation>
    </message>
    <message>
        <source>half a day</source>
        <translation>meio dia</translation>
    </message>
    <message>
        <source>half a beer</source>
        <translation>meia cerveja</translation>
    </message>
    <message>
        <source>%1 years</source>
        <extracomment>A fraction of years, such as &quot;0.4 years&quot;.</extracomment>
        <translation>%1 anos</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>A fraction of months, such as &quot;0.4 months&quot;.</extracomment>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>%1 days</source>
        <extracomment>A fraction of days, such as &quot;0.4 days&quot;.</extracomment>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>%1 beers</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers&quot;.</extracomment>
        <translation>%1 cervejas</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 ano</numerusform>
            <numerusform>%1 anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mês</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 dia</numerusform>
            <numerusform>%1 dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s)</source>
        <translation>
            <numerusform>%1 cerveja</numerusform>
            <numerusform>%1 cervejas</numerusform>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>What an answer does to the life span.</extracomment>
        <translation>sem alteração</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>%1 is an amount of time, such as &quot;2 years, 6 months and 3 days&quot;.</extracomment>
        <translation>%1 a mais</translation>
    </message>
    <message>
        <source>%1 less</source>
        <translation>%1 a menos</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>once a week</source>
        <translation>uma vez por semana</translation>
    </message>
    <message>
        <source>twice a week</source>
        <translation>duas vezes por semana</translation>
    </message>
    <message>
        <source>3 times a week</source>
        <translation>3 vezes por semana</translation>
    </message>
    <message>
        <source>4 times a week</source>
        <translation>4 vezes por semana</translation>
    </message>
    <message>
        <source>5 or more times a week</source>
        <translation>5 ou mais vezes por semana</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Exposure to cigarette smoke.</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>second-hand smoke</source>
        <translation>fumante passivo</translation>
    </message>
    <message>
        <source>used to smoke</source>
        <translation>ex-fumante</translation>
    </message>
    <message>
        <source>moderate smoker</source>
        <translation>fumante moderado</translation>
    </message>
    <message>
        <source>heavy smoker</source>
        <translation>fumante pesado</translation>
    </message>
    <message>
        <source>cocaine</source>
        <translation>cocaína</translation>
    </message>
    <message>
        <source>marijuana</source>
        <translation>maconha</translation>
    </message>
    <message>
        <source>acid</source>
        <extracomment>The drug LSD.</extracomment>
        <translation>ácido</translation>
    </message>
    <message>
        <source>weed</source>
        <extracomment>The drug cannabis, as a list of drugs beside &quot;marijuana&quot; names it.</extracomment>
        <translation>erva</translation>
    </message>
    <message>
        <source>ecstasy</source>
        <translation>ecstasy</translation>
    </message>
    <message>
        <source>heroin</source>
        <translation>heroína</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>An answer left empty.</extracomment>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>optimistic</source>
        <translation>otimista</translation>
    </message>
    <message>
        <source>none</source>
        <comment>personality</comment>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>pessimistic</source>
        <translation>pessimista</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night</source>
        <translation>
            <numerusform>%1 hora por noite</numerusform>
            <numerusform>%1 horas por noite</numerusform>
        </translation>
    </message>
    <message>
        <source>half a beer a week</source>
        <translation>meia cerveja por semana</translation>
    </message>
    <message>
        <source>%1 beers a week</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers a week&quot;.</extracomment>
        <translation>%1 cervejas por semana</translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s) a week</source>
        <translation>
            <numerusform>%1 cerveja por semana</numerusform>
            <numerusform>%1 cervejas por semana</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting span</source>
        <translation>Expectativa de vida inicial</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Heart attack before</source>
        <translation>Infarto anterior</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Stress</source>
        <extracomment>The noun: how much stress the user has.</extracomment>
        <translation>Estresse</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Álcool</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Tabagismo</translation>
    </message>
    <message>
        <source>Ever used drugs</source>
        <translation>Uso de drogas</translation>
    </message>
    <message>
        <source>First drug checked</source>
        <translation>Primeira droga marcada</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personalidade</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sono</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Animal de estimação</translation>
    </message>
    <message>
        <source>In the family</source>
        <extracomment>The illnesses that run in the user&apos;s family.</extracomment>
        <translation>Histórico familiar</translation>
    </message>
    <message>
        <source>starting span</source>
        <comment>inside a sentence</comment>
        <translation>expectativa de vida inicial</translation>
    </message>
    <message>
        <source>exercise</source>
        <comment>inside a sentence</comment>
        <translation>exercícios</translation>
    </message>
    <message>
        <source>weight</source>
        <comment>inside a sentence</comment>
        <translation>peso</translation>
    </message>
    <message>
        <source>heart attack before</source>
        <comment>inside a sentence</comment>
        <translation>infarto anterior</translation>
    </message>
    <message>
        <source>diet</source>
        <comment>inside a sentence</comment>
        <translation>alimentação</translation>
    </message>
    <message>
        <source>stress</source>
        <comment>inside a sentence</comment>
        <translation>estresse</translation>
    </message>
    <message>
        <source>drinks</source>
        <comment>inside a sentence</comment>
        <translation>álcool</translation>
    </message>
    <message>
        <source>smoking</source>
        <comment>inside a sentence</comment>
        <translation>tabagismo</translation>
    </message>
    <message>
        <source>ever used drugs</source>
        <comment>inside a sentence</comment>
        <translation>uso de drogas</translation>
    </message>
    <message>
        <source>first drug checked</source>
        <comment>inside a sentence</comment>
        <translation>primeira droga marcada</translation>
    </message>
    <message>
        <source>personality</source>
        <comment>inside a sentence</comment>
        <translation>personalidade</translation>
    </message>
    <message>
        <source>sleep</source>
        <comment>inside a sentence</comment>
        <translation>sono</translation>
    </message>
    <message>
        <source>pet</source>
        <comment>inside a sentence</comment>
        <translation>animal de estimação</translation>
    </message>
    <message>
        <source>in the family</source>
        <comment>inside a sentence</comment>
        <translation>histórico familiar</translation>
    </message>
    <message>
        <source>a man</source>
        <translation>um homem</translation>
    </message>
    <message>
        <source>a woman</source>
        <translation>uma mulher</translation>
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
        <translation>“%1” marcado</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>“%1” desmarcado</translation>
    </message>
    <message>
        <source>%1 of 10</source>
        <extracomment>A stress level on the scale from 0 to 10.</extracomment>
        <translation>%1 de 10</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (10 or more)</source>
        <translation>
            <numerusform>%1 hora por noite (10 ou mais)</numerusform>
            <numerusform>%1 horas por noite (10 ou mais)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (6 to 9)</source>
        <translation>
            <numerusform>%1 hora por noite (de 6 a 9)</numerusform>
            <numerusform>%1 horas por noite (de 6 a 9)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (5 or fewer)</source>
        <translation>
            <numerusform>%1 hora por noite (5 ou menos)</numerusform>
            <numerusform>%1 horas por noite (5 ou menos)</numerusform>
        </translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>An answer to a yes-or-no question.</extracomment>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>diabetes</source>
        <translation>diabetes</translation>
    </message>
    <message>
        <source>heart disease</source>
        <translation>doenças cardíacas</translation>
    </message>
    <message>
        <source>cancer</source>
        <translation>câncer</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A change of an answer, from %1 to %2. A right-to-left language points the arrow left.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>check %1</source>
        <extracomment>Advice to check or uncheck a diet box; %1 is its caption, such as &quot;Fish&quot;.</extracomment>
        <translation>marque “%1”</translation>
    </message>
    <message>
        <source>uncheck %1</source>
        <translation>desmarque “%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A question and its answer: &quot;Sleep: 8 hours a night&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Starting span for a man</source>
        <translation>Expectativa de vida inicial de um homem</translation>
    </message>
    <message>
        <source>Starting span for a woman</source>
        <translation>Expectativa de vida inicial de uma mulher</translation>
    </message>
    <message>
        <source>%1, rounded away</source>
        <extracomment>%1 is an amount such as &quot;0.4 days less&quot;, which rounding to whole days takes away again.</extracomment>
        <translation>%1, que some no arredondamento</translation>
    </message>
    <message>
        <source>Also checked: %1</source>
        <extracomment>%1 lists drugs, such as &quot;acid and heroin&quot;.</extracomment>
        <translation>Também marcadas: %1</translation>
    </message>
    <message>
        <source>not counted: only the first checked drug counts</source>
        <translation>não conta: só vale a primeira droga marcada</translation>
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
            <numerusform>%1, %2 dia depois</numerusform>
            <numerusform>%1, %2 dias depois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>before a figure</comment>
        <extracomment>Joins the last item of a list when it begins with a figure: &quot;2 years, 6 months and 3 days&quot;. Hebrew puts a maqaf between the conjunction and the figure.</extracomment>
        <translation>%1 e %2</translation>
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
        <translation>A data de nascimento, %1, ainda está por vir, e as tábuas de mortalidade só falam de pessoas já nascidas.</translation>
    </message>
    <message>
        <source>Someone born on %1 is older today than the life tables reach: they end at age %2.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the oldest age the tables reach.</extracomment>
        <translation>Quem nasceu em %1 é hoje mais velho do que as tábuas de mortalidade alcançam: elas terminam aos %2 anos.</translation>
    </message>
    <message>
        <source>For someone born on %1 the deaths would go on past %2, the last year the calendar holds, so they cannot be shown.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the calendar&apos;s last year.</extracomment>
        <translation>Para quem nasceu em %1, as mortes continuariam depois de %2, o último ano que o calendário comporta, por isso não podem ser mostradas.</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day, %1, is already past, so there is nothing to set beside it.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday.</extracomment>
        <translation>O dia de Morrowmark, %1, já passou, então não há nada para pôr ao lado dele.</translation>
    </message>
    <message>
        <source>Of 100 women born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <extracomment>%1 is the birth date with its weekday; %2 and %4 are dates, %3 and %5 the ages on them. Of 100 such people, 50 die before %2 and 25 live past %4.</extracomment>
        <translation>De 100 mulheres nascidas em %1 que estão vivas hoje, metade morre antes de %2 (aos %3 anos) e metade depois; uma em cada quatro vive além de %4 (aos %5 anos).</translation>
    </message>
    <message>
        <source>Of 100 men born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <translation>De 100 homens nascidos em %1 que estão vivos hoje, metade morre antes de %2 (aos %3 anos) e metade depois; um em cada quatro vive além de %4 (aos %5 anos).</translation>
    </message>
    <message>
        <source>Eight in ten of them die between %1 (age %2) and %3 (age %4).</source>
        <extracomment>%1 and %3 are dates, %2 and %4 the ages on them: 10 of the 100 have died by %1, 90 by %3.</extracomment>
        <translation>Oito em cada dez morrem entre %1 (aos %2 anos) e %3 (aos %4 anos).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of them have died</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 morte</numerusform>
            <numerusform>%1 mortes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are alive</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 pessoa viva</numerusform>
            <numerusform>%1 pessoas vivas</numerusform>
        </translation>
    </message>
    <message>
        <source>By Morrowmark&apos;s day, %1, %2 and %3.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday; %2 says how many of the 100 have died by then, &quot;22 of them have died&quot;; %3 how many are alive, &quot;78 are alive&quot;.</extracomment>
        <translation>Até o dia de Morrowmark, %1, contam-se %2 e %3.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for women born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <extracomment>Under the picture: what its figures are, and what they are not.</extracomment>
        <translation>Estes números são estatísticas da população dos Estados Unidos para mulheres nascidas na sua data de nascimento, tiradas das tábuas de mortalidade da Social Security Administration. Eles não sabem nada das suas respostas, que só o dia de Morrowmark leva em conta.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for men born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <translation>Estes números são estatísticas da população dos Estados Unidos para homens nascidos na sua data de nascimento, tiradas das tábuas de mortalidade da Social Security Administration. Eles não sabem nada das suas respostas, que só o dia de Morrowmark leva em conta.</translation>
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
            <numerusform>%1 ano</numerusform>
            <numerusform>%1 anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mês</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 dia</numerusform>
            <numerusform>%1 dias</numerusform>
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
        <translation>Sua vida em semanas</translation>
    </message>
    <message>
        <source>%1 lived, %2 left. Time left: %3, %4 and %5, or %6 and %7, or %8, or %9.</source>
        <extracomment>%1 and %2 count weeks; the time left follows as years (%3), months (%4) and days (%5), as weeks (%6) and days (%7), as days (%8) and as hours (%9).</extracomment>
        <translation>%1 vividas, %2 pela frente. Tempo restante: %3, %4 e %5, ou %6 e %7, ou %8, ou %9.</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Todas as respostas que você pode mudar já estão no melhor valor possível.</translation>
    </message>
    <message>
        <source>Extra weeks with the best change (%1): %2 later</source>
        <extracomment>%1 is the change, such as &quot;Sleep: 0 → 10 hours a night&quot;; %2 counts days.</extracomment>
        <translation>Semanas extras com a melhor mudança (%1): %2 depois</translation>
    </message>
    <message>
        <source>Your life in weeks: born %1, deathday %2</source>
        <extracomment>The picture&apos;s title; %1 and %2 are dates with their weekdays.</extracomment>
        <translation>Sua vida em semanas: nascimento em %1, morte em %2</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Over the column of ages, in a narrow space.</extracomment>
        <translation>Idade</translation>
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
        <translation>Semanas restantes, até a semana da sua morte</translation>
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
        <translation>%1 não pode ser impressa.

%2

Deseja salvar a página como arquivo PDF em vez disso?</translation>
    </message>
    <message>
        <source>%1 could not be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <translation>%1 não pôde ser impressa.

%2

Deseja salvar a página como arquivo PDF em vez disso?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page was closed before it could be saved.</source>
        <translation>A página foi fechada antes de poder ser salva.</translation>
    </message>
    <message>
        <source>%1 could not be saved as a PDF file.

%2</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why.</extracomment>
        <translation>%1 não pôde ser salva como arquivo PDF.

%2</translation>
    </message>
    <message>
        <source>Your Deathday</source>
        <extracomment>Begins messages such as &quot;Your Deathday cannot be printed.&quot;</extracomment>
        <translation>A página “O dia da sua morte”</translation>
    </message>
    <message>
        <source>Save Your Personal Deathday</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Salvar o dia da sua morte</translation>
    </message>
    <message>
        <source>Deathday.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Dia da morte.pdf</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The file &quot;%1&quot; could not take another page.</source>
        <translation>O arquivo “%1” não pôde receber outra página.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Não foi possível gravar o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <source>No file was given to save the page in.</source>
        <translation>Nenhum arquivo foi indicado para salvar a página.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <source>The printing service (CUPS) is not running or cannot be reached at &quot;%1&quot;: %2</source>
        <extracomment>%1 is the print server&apos;s name, %2 CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>O serviço de impressão (CUPS) não está em execução ou não pode ser acessado em “%1”: %2</translation>
    </message>
    <message>
        <source>CUPS gives no reason.</source>
        <translation>O CUPS não informa o motivo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; aborted the job: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>A impressora “%1” interrompeu o trabalho: %2</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; was cancelled: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>O trabalho na impressora “%1” foi cancelado: %2</translation>
    </message>
    <message>
        <source>The printing service (CUPS) cannot be used here: %1</source>
        <extracomment>%1 is the reason the CUPS library could not be opened.</extracomment>
        <translation>O serviço de impressão (CUPS) não pode ser usado aqui: %1</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Nenhuma impressora está configurada neste computador.</translation>
    </message>
    <message>
        <source>This computer has printers but no default printer.</source>
        <translation>Há impressoras neste computador, mas nenhuma está definida como padrão.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>A impressora “%1” não está aceitando trabalhos: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>A impressora “%1” está parada: %2</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>Não foi possível criar a página para a impressora “%1”.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>A impressora “%1” recusou o trabalho: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation>A impressora “%1” não conseguiu iniciar uma nova página.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the page.</source>
        <translation>A impressora “%1” não aceitou a página.</translation>
    </message>
    <message>
        <source>The default printer could not be found.</source>
        <translation>Não foi possível encontrar a impressora padrão.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be opened for printing.</source>
        <translation>Não foi possível abrir a impressora “%1” para impressão.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, such as 2.0.5.</extracomment>
        <translation>Versão %1</translation>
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
        <translation>Quantas de cada 100 pessoas continuam vivas, ano a ano</translation>
    </message>
    <message>
        <source>Still alive, of 100 alive today</source>
        <extracomment>Over the picture&apos;s upright axis.</extracomment>
        <translation>Ainda vivas, de 100 vivas hoje</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Names the row of calendar years under the picture, in a narrow space.</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Names the row of ages under the years, in a narrow space.</extracomment>
        <translation>Idade</translation>
    </message>
    <message>
        <source>Half have died: %1</source>
        <extracomment>Names the line of the day by which half of the 100 have died; %1 is that date.</extracomment>
        <translation>Metade morreu: %1</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day: %1</source>
        <extracomment>Names the line of the program&apos;s own deathday; %1 is that date.</extracomment>
        <translation>Dia de Morrowmark: %1</translation>
    </message>
    <message>
        <source>The middle half of the deaths, 25 to 75 of 100</source>
        <translation>A metade central das mortes, de 25 a 75 de 100</translation>
    </message>
    <message>
        <source>The middle 80, 10 to 90 of 100</source>
        <translation>As 80 centrais, de 10 a 90 de 100</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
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
        <translation>&amp;Informações do sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation>Contato: %1</translation>
    </message>
    <message>
        <source>Updates: %1</source>
        <translation>Atualizações: %1</translation>
    </message>
    <message>
        <source>The information for this program is based on the average person. Make sure your computer&apos;s clock is set to the correct date!</source>
        <translation>As informações deste programa se baseiam na pessoa média. Verifique se o relógio do seu computador está com a data correta!</translation>
    </message>
    <message>
        <source>Life tables: US Social Security Administration, 2020 Trustees Report (public domain).</source>
        <extracomment>Where the death rates behind How Sure Is This Day? come from: the yearly report of the US Social Security trustees. A work of the US government, free for anyone to use.</extracomment>
        <translation>Tábuas de mortalidade: Social Security Administration dos Estados Unidos, relatório dos Trustees de 2020 (domínio público).</translation>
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
        <translation>Nascimento</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader calls the page&apos;s photograph.</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Month of Birth:</source>
        <translation>Mês de nascimento:</translation>
    </message>
    <message>
        <source>Month of Birth</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Day of Birth:</source>
        <translation>Dia de nascimento:</translation>
    </message>
    <message>
        <source>Day of Birth</source>
        <translation>Dia de nascimento</translation>
    </message>
    <message>
        <source>Year of Birth:</source>
        <translation>Ano de nascimento:</translation>
    </message>
    <message>
        <source>Year of Birth</source>
        <translation>Ano de nascimento</translation>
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
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>How many times a week do you exercise?</source>
        <translation>Quantas vezes por semana você faz exercícios?</translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation>Seu peso:</translation>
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
        <translation>Você já teve um infarto?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>Não</translation>
    </message>
    <message>
        <source>Your diet consists of:</source>
        <translation>Sua alimentação inclui:</translation>
    </message>
    <message>
        <source>Fruits and Vegetables</source>
        <translation>Frutas e verduras</translation>
    </message>
    <message>
        <source>Beef / Pork</source>
        <extracomment>A diet check box: red meat.</extracomment>
        <translation>Carne bovina / suína</translation>
    </message>
    <message>
        <source>Poultry</source>
        <translation>Aves</translation>
    </message>
    <message>
        <source>Junk Food</source>
        <translation>Porcarias</translation>
    </message>
    <message>
        <source>Daily Vitamins</source>
        <translation>Vitaminas diárias</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Peixe</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>Stress / Drugs</source>
        <extracomment>A tab of the questionnaire.</extracomment>
        <translation>Estresse / drogas</translation>
    </message>
    <message>
        <source>How much stress do you have?</source>
        <translation>Qual é o seu nível de estresse?</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The stress scale&apos;s low end, in a narrow space under the slider.</extracomment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>The middle of the stress scale, in a narrow space under the slider.</extracomment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The stress scale&apos;s high end, in a narrow space under the slider.</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Do you drink:</source>
        <translation>Consumo de álcool:</translation>
    </message>
    <message>
        <source>Number of beers you drink a week: (ex. 5)</source>
        <translation>Cervejas que você bebe por semana: (ex.: 5)</translation>
    </message>
    <message>
        <source>Number of beers you drink a week</source>
        <translation>Cervejas que você bebe por semana</translation>
    </message>
    <message>
        <source>What is your exposure to cigarette smoke:</source>
        <translation>Seu nível de exposição à fumaça de cigarro:</translation>
    </message>
    <message>
        <source>Have you ever used drugs?</source>
        <translation>Você já usou drogas?</translation>
    </message>
    <message>
        <source>Which drugs have you used heavily?</source>
        <translation>De quais drogas você abusou?</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Cocaína</translation>
    </message>
    <message>
        <source>Marijuana</source>
        <translation>Maconha</translation>
    </message>
    <message>
        <source>Acid</source>
        <extracomment>The drug LSD, in a small check box.</extracomment>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Weed</source>
        <extracomment>The drug cannabis, in a small check box beside &quot;Marijuana&quot;.</extracomment>
        <translation>Erva</translation>
    </message>
    <message>
        <source>Ecstasy</source>
        <translation>Ecstasy</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Heroína</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personalidade</translation>
    </message>
    <message>
        <source>What is your personality</source>
        <translation>Sua personalidade</translation>
    </message>
    <message>
        <source>Optimistic</source>
        <translation>Otimista</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Pessimistic</source>
        <translation>Pessimista</translation>
    </message>
    <message>
        <source>On average, how many hours of sleep do you get a night?</source>
        <translation>Em média, quantas horas você dorme por noite?</translation>
    </message>
    <message>
        <source>0   1  2   3   4   5   6  7   8   9 10 11 12</source>
        <translation>0   1  2   3   4   5   6  7   8   9 10 11 12</translation>
    </message>
    <message>
        <source>Do you own a pet?</source>
        <translation>Você tem animal de estimação?</translation>
    </message>
    <message>
        <source>Do any of the following run in your family?</source>
        <translation>Há histórico de alguma destas doenças na sua família?</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Diabetes</translation>
    </message>
    <message>
        <source>Heart Disease</source>
        <translation>Doenças cardíacas</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Ca&amp;lcular</translation>
    </message>
    <message>
        <source>Deathday</source>
        <extracomment>A tab: the page with the prediction.</extracomment>
        <translation>Dia da morte</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Dia estimado da sua morte:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Sua linha do tempo pessoal:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Nascimento</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Years lived</source>
        <translation>Anos vividos</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Segundos de vida restantes:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Calculando os segundos</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Batimentos cardíacos até agora:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Batimentos cardíacos restantes:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Respirações até agora:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Respirações restantes:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Why This Day?</source>
        <translation>Por &amp;que este dia?</translation>
    </message>
    <message>
        <source>&amp;Life in Weeks</source>
        <translation>Sua &amp;vida em semanas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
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
        <translation>2 vezes</translation>
    </message>
    <message>
        <source>3 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>3 vezes</translation>
    </message>
    <message>
        <source>4 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>4 vezes</translation>
    </message>
    <message>
        <source>5 or more Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>5 ou mais vezes</translation>
    </message>
    <message>
        <source>None</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Second-hand smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Fumante passivo</translation>
    </message>
    <message>
        <source>Used to smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Ex-fumante</translation>
    </message>
    <message>
        <source>Moderate smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Fumante moderado</translation>
    </message>
    <message>
        <source>Heavy smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Fumante pesado</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>O dia previsto da sua morte e o dia da semana</translation>
    </message>
    <message>
        <source>Your birthday, at the start of your personal timeline</source>
        <translation>Seu nascimento, no início da sua linha do tempo pessoal</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>The name a screen reader gives today&apos;s date on the timeline.</extracomment>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Today, on your personal timeline</source>
        <translation>Hoje, na sua linha do tempo pessoal</translation>
    </message>
    <message>
        <source>Your deathday, at the end of your personal timeline</source>
        <translation>O dia da sua morte, no fim da sua linha do tempo pessoal</translation>
    </message>
    <message>
        <source>Counts down every second</source>
        <translation>Diminui a cada segundo</translation>
    </message>
    <message>
        <source>Counts up with every heart beat</source>
        <translation>Aumenta a cada batimento cardíaco</translation>
    </message>
    <message>
        <source>Counts down with every heart beat</source>
        <translation>Diminui a cada batimento cardíaco</translation>
    </message>
    <message>
        <source>Counts up with every breath</source>
        <translation>Aumenta a cada respiração</translation>
    </message>
    <message>
        <source>Counts down with every breath</source>
        <translation>Diminui a cada respiração</translation>
    </message>
    <message>
        <source>%1, between %2 and %3</source>
        <extracomment>A stress level between two of the scale&apos;s words: &quot;3, between Low and Medium&quot;.</extracomment>
        <translation>%1, entre %2 e %3</translation>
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
        <translation>O %1 prevê o dia da sua morte fazendo perguntas sobre a sua vida. Informe sua data de nascimento abaixo e clique em Próximo. Depois, você responderá a mais perguntas para melhorar a previsão do dia da sua morte.</translation>
    </message>
    <message>
        <source>Congratulations! You have lived longer than the average person!</source>
        <translation>Parabéns! Você viveu mais do que a pessoa média!</translation>
    </message>
    <message>
        <source>WOW</source>
        <extracomment>The title of the message that congratulates a user who outlived the prediction.</extracomment>
        <translation>UAU!</translation>
    </message>
    <message>
        <source>%1 of %2 years lived</source>
        <translation>%1 de %2 anos vividos</translation>
    </message>
    <message>
        <source>The month of birth is empty. Please choose a month from the list.</source>
        <translation>O mês de nascimento está vazio. Escolha um mês na lista.</translation>
    </message>
    <message>
        <source>The month of birth &quot;%1&quot; is not a month. Please choose a month from the list, 01 to 12.</source>
        <translation>O mês de nascimento “%1” não é um mês. Escolha um mês na lista, de 01 a 12.</translation>
    </message>
    <message>
        <source>The day of birth is empty. Please choose a day from the list.</source>
        <translation>O dia de nascimento está vazio. Escolha um dia na lista.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; does not exist in %2. Please choose a day that %2 has.</source>
        <extracomment>%2 is a month and its year, such as &quot;February 2001&quot;.</extracomment>
        <translation>O dia de nascimento “%1” não existe em %2. Escolha um dia que exista em %2.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; is not a day. Please choose a day from the list, 01 to 31.</source>
        <translation>O dia de nascimento “%1” não é um dia. Escolha um dia na lista, de 01 a 31.</translation>
    </message>
    <message>
        <source>The year of birth is empty. Please choose a year from the list or type four digits.</source>
        <translation>O ano de nascimento está vazio. Escolha um ano na lista ou digite quatro dígitos.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is too long ago for the calendar, which starts at the year 100. Please choose a year from the list.</source>
        <translation>O ano de nascimento “%1” é antigo demais para o calendário, que começa no ano 100. Escolha um ano na lista.</translation>
    </message>
    <message>
        <source>With the year of birth &quot;%1&quot;, the deathday falls outside the years 100 to 9999 that the calendar holds. Please choose a year from the list.</source>
        <translation>Com o ano de nascimento “%1”, o dia da sua morte fica fora dos anos 100 a 9999 que o calendário abrange. Escolha um ano na lista.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is not a year. Please choose a year from the list or type four digits.</source>
        <translation>O ano de nascimento “%1” não é um ano. Escolha um ano na lista ou digite quatro dígitos.</translation>
    </message>
    <message>
        <source>No sex is chosen. Please choose %1 or %2 from the list.</source>
        <extracomment>%1 and %2 are the entries of the list of sexes, &quot;Male&quot; and &quot;Female&quot;.</extracomment>
        <translation>Nenhum sexo foi escolhido. Escolha “%1” ou “%2” na lista.</translation>
    </message>
    <message>
        <source>The number of drinks &quot;%1&quot; is too large to work out a deathday. Please type how many beers you drink a week, such as 5.</source>
        <translation>O número de bebidas “%1” é grande demais para calcular o dia da sua morte. Digite quantas cervejas você bebe por semana, por exemplo, 5.</translation>
    </message>
    <message>
        <source>How &amp;Sure Is This Day?</source>
        <translation>Quão &amp;certo é este dia?</translation>
    </message>
    <message>
        <source>&amp;Open Answers...</source>
        <translation>A&amp;brir respostas...</translation>
    </message>
    <message>
        <source>Save &amp;Answers As...</source>
        <translation>Salvar &amp;respostas como...</translation>
    </message>
    <message>
        <source>%1 answers (*.%2)</source>
        <extracomment>The file chooser&apos;s filter; %1 is the program&apos;s name.</extracomment>
        <translation>Respostas do %1 (*.%2)</translation>
    </message>
    <message>
        <source>Save Your Answers</source>
        <extracomment>The title of the file chooser that saves the answers.</extracomment>
        <translation>Salvar suas respostas</translation>
    </message>
    <message>
        <source>My answers.morrowmark</source>
        <extracomment>The file name offered, in letters a file name can hold; keep the suffix.</extracomment>
        <translation>Minhas respostas.morrowmark</translation>
    </message>
    <message>
        <source>Open Your Answers</source>
        <extracomment>The title of the file chooser that opens a file of answers.</extracomment>
        <translation>Abrir suas respostas</translation>
    </message>
</context>
<context>
    <name>frmHowSure</name>
    <message>
        <source>How Sure Is This Day?</source>
        <extracomment>Begins messages such as &quot;How Sure Is This Day? cannot be printed.&quot;</extracomment>
        <translation>Quão certo é este dia?</translation>
    </message>
    <message>
        <source>Prints the picture and its words on the default printer (Ctrl+P)</source>
        <translation>Imprime a imagem e seu texto na impressora padrão (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The spread of deaths in words</source>
        <translation>A distribuição das mortes em palavras</translation>
    </message>
    <message>
        <source>Where the figures come from</source>
        <translation>De onde vêm os números</translation>
    </message>
    <message>
        <source>Save How Sure Is This Day?</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Salvar “Quão certo é este dia?”</translation>
    </message>
    <message>
        <source>How Sure Is This Day.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Quão certo é este dia.pdf</translation>
    </message>
</context>
<context>
    <name>frmLifeInWeeks</name>
    <message>
        <source>Life in Weeks</source>
        <translation>Sua vida em semanas</translation>
    </message>
    <message>
        <source>Prints the picture on the default printer (Ctrl+P)</source>
        <translation>Imprime a imagem na impressora padrão (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Your Life in Weeks</source>
        <extracomment>Begins messages such as &quot;Your Life in Weeks cannot be printed.&quot;</extracomment>
        <translation>A página “Sua vida em semanas”</translation>
    </message>
    <message>
        <source>Save Your Life in Weeks</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Salvar sua vida em semanas</translation>
    </message>
    <message>
        <source>Life in Weeks.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Sua vida em semanas.pdf</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Your Personal Deathday!</source>
        <translation>O dia da sua morte, só para você!</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Dia estimado da sua morte:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Sua linha do tempo pessoal:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Nascimento</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Segundos de vida restantes:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Calculando os segundos</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Batimentos cardíacos até agora:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Batimentos cardíacos restantes:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Respirações até agora:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Respirações restantes:</translation>
    </message>
    <message>
        <source>Printed On %1</source>
        <extracomment>Under the printed page&apos;s photograph; %1 is the date of printing.</extracomment>
        <translation>Impresso em %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Press any key to continue</source>
        <translation>Pressione qualquer tecla para continuar</translation>
    </message>
    <message>
        <source>Predict the day you will die!</source>
        <translation>Descubra em que dia você vai morrer!</translation>
    </message>
    <message>
        <source>By the Morrowmark developers</source>
        <translation>Pelos desenvolvedores do Morrowmark</translation>
    </message>
</context>
<context>
    <name>frmWhyThisDay</name>
    <message>
        <source>Why This Day?</source>
        <translation>Por que este dia?</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Dia estimado da sua morte:</translation>
    </message>
    <message>
        <source>How the day was worked out:</source>
        <translation>Como o dia foi calculado:</translation>
    </message>
    <message>
        <source>What would give you more time:</source>
        <translation>O que daria mais tempo a você:</translation>
    </message>
    <message>
        <source>Never offered, as no one can change them from now on: the sex, the birth date, a past heart attack, illnesses in the family, having ever used drugs, having smoked.</source>
        <translation>Nunca são sugeridos, pois ninguém pode mudá-los daqui em diante: o sexo, a data de nascimento, um infarto anterior, doenças na família, já ter usado drogas e ter fumado.</translation>
    </message>
    <message>
        <source>These are Morrowmark&apos;s own rules, not medical advice.</source>
        <translation>Estas são regras próprias do Morrowmark, não orientação médica.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>O dia previsto da sua morte e o dia da semana</translation>
    </message>
    <message>
        <source>The answers no change is offered for, and why</source>
        <translation>As respostas para as quais nenhuma mudança é sugerida, e por quê</translation>
    </message>
    <message>
        <source>The life span your answers start from</source>
        <translation>A expectativa de vida da qual suas respostas partem</translation>
    </message>
    <message>
        <source>How this answer moves your life span</source>
        <translation>Como esta resposta altera sua expectativa de vida</translation>
    </message>
    <message>
        <source>Checked drugs that do not move your life span</source>
        <translation>Drogas marcadas que não alteram sua expectativa de vida</translation>
    </message>
    <message>
        <source>Rounded to whole days</source>
        <translation>Arredondado para dias inteiros</translation>
    </message>
    <message>
        <source>The deathday moves by whole days only</source>
        <translation>O dia da sua morte só muda em dias inteiros</translation>
    </message>
    <message>
        <source>Added up</source>
        <extracomment>The amounts above, added up.</extracomment>
        <translation>No total</translation>
    </message>
    <message>
        <source>Added to your birth date, years first, then months, then days</source>
        <translation>Somado à sua data de nascimento: primeiro os anos, depois os meses e por fim os dias</translation>
    </message>
    <message>
        <source>Your life span</source>
        <translation>Sua expectativa de vida</translation>
    </message>
    <message>
        <source>The years, months and days from your birth date to your deathday</source>
        <translation>Os anos, meses e dias da sua data de nascimento até o dia da sua morte</translation>
    </message>
    <message>
        <source>Your deathday with only this answer changed</source>
        <translation>O dia da sua morte mudando apenas esta resposta</translation>
    </message>
    <message>
        <source>Left out: a better answer to %1 would put the deathday after %2, the calendar&apos;s last day.</source>
        <extracomment>%1 names questions, such as &quot;personality and pet&quot;; %2 is the calendar&apos;s last day.</extracomment>
        <translation>Deixado de fora: com uma resposta melhor sobre %1, o dia da sua morte cairia após %2, o último dia do calendário.</translation>
    </message>
    <message>
        <source>Changes the calendar cannot hold</source>
        <translation>Mudanças que o calendário não comporta</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Todas as respostas que você pode mudar já estão no melhor valor possível.</translation>
    </message>
    <message>
        <source>No change would give you more time</source>
        <translation>Nenhuma mudança daria mais tempo a você</translation>
    </message>
</context>
</TS>
