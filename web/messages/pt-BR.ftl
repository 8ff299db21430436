# As palavras da página em português do Brasil: as mensagens de en.ftl, na
# mesma ordem e com os mesmos títulos. Os comentários de en.ftl explicam cada
# mensagem; não são copiados aqui, porque este arquivo vai inteiro na primeira
# visita.
#
# Termos, decididos uma vez para o arquivo todo:
# - máximo divisor comum (mdc) e mínimo múltiplo comum (mmc), em minúsculas
#   nas fórmulas, como nos livros: mdc(12, 18). O programa gcd fica gcd, e a
#   saída dele ("GCD(a,b) = g", o prompt, "(relatively prime)") fica em inglês.
# - Sinal de vezes: × nas divisões e nos produtos; · onde o inglês escreve a·x.
# - Divisão com resto: dividendo = quociente × divisor + resto.
# - Identidade de Bézout; a tabela estendida (colunas q, r, s, t).
# - "primos entre si"; "valor absoluto" para magnitude; "algarismo" para digit.
# - Tratamento: "você".
# - Plurais: one (0 e 1), many, other; ordinais { $index }º, sem seletor.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

title = gcd: calculadora do máximo divisor comum
description =
    .content = Calcule o máximo divisor comum de dois números inteiros e veja o algoritmo de Euclides passo a passo. Funciona no seu navegador; nada é enviado para lugar nenhum.
subtitle = máximo divisor comum
language-chooser = Idioma
needs = Esta página roda o gcd no navegador e, para isso, precisa de WebAssembly, que este navegador não tem ou que está desativado nele.
from-disk-why = Esta página foi aberta como arquivo, e os navegadores não deixam uma página assim carregar o gcd. Sirva a pasta dela e abra a página por lá, por exemplo com Python:
from-disk-open = depois abra <a>http://localhost:8000/</a>.
loading = O gcd está carregando…
    .data-status = O gcd não conseguiu começar: { $file } não carregou ({ $status }). Aperte Começar de novo para tentar outra vez.
    .data-connection = O gcd não conseguiu começar: { $file } não carregou (a conexão falhou). Aperte Começar de novo para tentar outra vez.
    .data-unknown = O gcd não conseguiu começar: um dos arquivos dele não carregou. Aperte Começar de novo para tentar outra vez.
transcript =
    .aria-label = Registro do gcd
line =
    .aria-label = Digite dois números inteiros separados por vírgula, ou dois zeros para terminar
line-hint = Os passos de cada resposta ficam depois do console; a tecla Tab leva até eles.
to-steps = Ver os passos
end-input = Encerrar entrada
start-again = Começar de novo
new-pair = Novo par
two-boxes = Duas caixas

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } e { $second }
list-more = { $first }, { $rest }

## The steps panel, before any answer.

steps-heading = Os passos de Euclides
steps-pair = Os passos da última resposta aparecem aqui.
    .data-status = Não foi possível mostrar os passos: { $file } não carregou ({ $status }). A próxima resposta tenta de novo.
    .data-connection = Não foi possível mostrar os passos: { $file } não carregou (a conexão falhou). A próxima resposta tenta de novo.
    .data-other = Não foi possível mostrar os passos: { $failure }. A próxima resposta tenta de novo.
copy-link = Copiar link
print = Imprimir

## The footer, under the page, which comes just after the first prompt.

typing = Digite dois números inteiros separados por vírgula, como <kbd>12,18</kbd>, e aperte <kbd>Enter</kbd> (no celular, a tecla de enviar do teclado); <kbd>0,0</kbd> termina. O gcd roda nesta página: nada é enviado para lugar nenhum.
keys = <kbd>↑</kbd> e <kbd>↓</kbd> trazem de volta as linhas anteriores, <kbd>Ctrl-U</kbd> apaga a linha, <kbd>Ctrl-D</kbd> numa linha vazia encerra a entrada, <kbd>Ctrl-C</kbd> interrompe o gcd quando não há texto selecionado. Clique numa resposta, ou aperte <kbd>Alt-Up</kbd> e <kbd>Alt-Down</kbd>, para ver os passos dela; <kbd>Tab</kbd>, a partir da linha, leva até eles.
taps = Encerrar entrada entrega o que foi digitado e encerra a entrada; Começar de novo começa uma nova execução. Toque numa resposta para ver os passos dela, ou em Ver os passos para ir até eles.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: máximo divisor comum
    .description = O máximo divisor comum de pares de números inteiros, calculado pelo algoritmo de Euclides, no navegador, mesmo sem internet.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

waiting =
    { $stage ->
        [first-sign] O gcd tem “{ $text }” e espera os algarismos que vêm depois.
        [first-digits] Até agora, o gcd tem { $text }. O Ctrl-D enviou a linha sem terminá-la, então o gcd espera para ver se vêm mais algarismos: digite uma vírgula e o segundo número e depois aperte Enter.
        [after-first] O gcd tem { $first } e espera para ver se vem uma vírgula.
        [after-comma] O gcd tem { $first } e a vírgula, e espera o segundo número.
        [second-sign] O gcd tem { $first }, a vírgula e “{ $text }”, e espera os algarismos que vêm depois.
        [second-digits] Até agora, o gcd tem { $first }, a vírgula e { $text }. O Ctrl-D enviou a linha sem terminá-la, então o gcd espera para ver se vêm mais algarismos: aperte Enter para terminar a linha.
       *[blank] O gcd pula linhas vazias sem repetir a pergunta: ele continua esperando dois números, como 12,18.
    }
waiting-unworded = O gcd espera mais entrada, num ponto da leitura para o qual esta página não tem palavras.

## The end of a run of gcd, said in the transcript under gcd's last line.

run-unworded = O gcd terminou de um jeito para o qual esta página não tem palavras.
run-untyped =
    { $count ->
        [one] A linha { $from } do link, { $line }, não foi digitada: o gcd terminou na linha { $last }, que ele leu como 0,0.
        [many] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou na linha { $last }, que ele leu como 0,0.
       *[other] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou na linha { $last }, que ele leu como 0,0.
    }
run-untyped-before =
    { $count ->
        [one] A linha { $from } do link, { $line }, não foi digitada: o gcd terminou antes dela.
        [many] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou antes delas.
       *[other] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou antes delas.
    }
run-ended =
    { $status ->
        [0] O gcd terminou com o código de saída 0: todo par que ele leu tinha os dois números.
        [1] O gcd terminou com o código de saída 1: deu erro ao ler a entrada ou ao escrever a saída.
        [2] O gcd terminou com o código de saída 2: algum par tinha um número faltando ou grande demais.
        [130] O gcd foi interrompido com Ctrl-C.
       *[other] O gcd terminou com o código de saída { $status }.
    }
run-failed-status = O gcd não conseguiu rodar: { $file } não carregou ({ $status }).
run-failed-connection = O gcd não conseguiu rodar: { $file } não carregou (a conexão falhou).
run-failed-other = O gcd não conseguiu rodar: { $failure }.
run-again = Aperte Enter ou Começar de novo para rodar o gcd outra vez.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = As linhas do link não foram digitadas: o link está danificado, então nada foi digitado.
share-link-long = As linhas do link não foram digitadas: o link tem mais de { $limit } caracteres, então nada foi digitado.
share-answer-unread = O link pede a resposta { $quoted }, que não é o número de nenhuma resposta (elas são contadas a partir de 1), então aparece a última resposta.
share-answer-none = O link pede a resposta { $asked }, mas as linhas dele não deram nenhuma resposta.
share-answer-missing =
    { $count ->
        [one] O link pede a resposta { $asked }, mas as linhas dele deram só uma resposta; então é essa que aparece.
        [many] O link pede a resposta { $asked }, mas as linhas dele deram só { $count-digits } respostas, então aparece a última.
       *[other] O link pede a resposta { $asked }, mas as linhas dele deram só { $count-digits } respostas, então aparece a última.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

pair-box =
    { $which ->
        [first] Primeiro número
       *[second] Segundo número
    }
    .sign =
        { $which ->
            [first] +/−, o sinal do primeiro número
           *[second] +/−, o sinal do segundo número
        }
pair-ask = Perguntar ao gcd
pair-empty = Digite um número em cada caixa e depois aperte Perguntar ao gcd.

## Copy link's word, beside its button, before the link it made.

share-copied =
    { $lines ->
        [all]
            { $total ->
                [one] Link copiado. Ele digita a linha desta execução:{ " " }
                [many] Link copiado. Ele digita as { $total-digits } linhas desta execução:{ " " }
               *[other] Link copiado. Ele digita as { $total-digits } linhas desta execução:{ " " }
            }
        [none] Link copiado. Ele não digita nenhuma linha desta execução: a primeira é mais longa do que cabe num link:{ " " }
       *[some] Link copiado. Ele digita as primeiras linhas desta execução, { $count } de { $total-digits }, tantas quantas cabem num link:{ " " }
    }
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [one] Um link que digita a linha desta execução, para você copiar daqui:{ " " }
                [many] Um link que digita as { $total-digits } linhas desta execução, para você copiar daqui:{ " " }
               *[other] Um link que digita as { $total-digits } linhas desta execução, para você copiar daqui:{ " " }
            }
        [none] Um link que não digita nenhuma linha desta execução, pois a primeira é mais longa do que cabe num link, para você copiar daqui:{ " " }
       *[some] Um link que digita as primeiras linhas desta execução, { $count } de { $total-digits }, tantas quantas cabem num link, para você copiar daqui:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

panel-heading =
    { $place ->
        [latest] Os passos de GCD({ $first },{ $second }) = { $result }, a última resposta:
       *[earlier] Os passos de GCD({ $first },{ $second }) = { $result }, resposta { $index } de { $count }:
    }
panel-heading-veiled =
    { $place ->
        [latest] Os passos de GCD({ $first },{ $second }), a última resposta:
       *[earlier] Os passos de GCD({ $first },{ $second }), resposta { $index } de { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

panel-earlier-untold =
    { $count ->
        [one] Mais { $count-digits } resposta antes destas tem nota: escolha essa resposta para ler a nota dela.
        [many] Mais { $count-digits } respostas antes destas têm notas: escolha uma para ler a nota dela.
       *[other] Mais { $count-digits } respostas antes destas têm notas: escolha uma para ler a nota dela.
    }
panel-earlier-note = Resposta { $index }, GCD({ $first },{ $second }): { $note }
panel-earlier-latest = A última resposta:
panel-earlier-heard =
    { $count ->
        [one] Uma resposta antes desta também tem nota; o painel mostra essa nota.
        [many] { $count-digits } respostas antes desta também têm notas; o painel mostra essas notas.
       *[other] { $count-digits } respostas antes desta também têm notas; o painel mostra essas notas.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

reading-empty-line = uma linha vazia
reading-lines = { $before } e depois { $line }
# (pt-BR: as frases usam estes nomes sem preposição antes, para não juntar
# "de" + "o"; o nome já traz o artigo.)
reading-character =
    { $name ->
        [blank] o espaço
        [tab] a tabulação
        [line-end] o fim de linha
        [vertical-tab] a tabulação vertical
        [form-feed] o avanço de página
        [carriage-return] o retorno de carro
        [comma] a vírgula
        [code] o caractere U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] O espaço
            [tab] A tabulação
            [line-end] O fim de linha
            [vertical-tab] A tabulação vertical
            [form-feed] O avanço de página
            [carriage-return] O retorno de carro
            [comma] A vírgula
            [code] O caractere U+{ $code }
           *[other] { $quoted }
        }

reading-typed = Você digitou { $lines }.
reading-from-lines = Esta resposta vem de { $read }; a linha em que ela começa é { $line }.
reading-from-line =
    { $part ->
        [rest] Esta resposta vem de { $read }, o resto da linha { $line }.
       *[part] Esta resposta vem de { $read }, uma parte da linha { $line }.
    }
reading-ordinary = O gcd leu esta parte como um par comum.

reading-lookalike-no-number =
    { $character } parece um algarismo, mas o gcd não leu esse caractere como algarismo; então ele não encontrou número e manteve { $earlier ->
        [yes] { $first } e { $second } do par anterior
       *[no] { $first } e { $second }, os números com que o gcd começa, já que não havia par anterior
    }.
reading-no-number =
    { $character } não é um número; então o gcd não encontrou número e manteve { $earlier ->
        [yes] { $first } e { $second } do par anterior
       *[no] { $first } e { $second }, os números com que o gcd começa, já que não havia par anterior
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } sem algarismo depois não é um número; então o gcd não encontrou número e manteve { $first } e { $second } do par anterior. Ele descartou o { $sign }, e a entrada terminou.
               *[no] { $sign } sem algarismo depois não é um número; então o gcd não encontrou número e manteve { $first } e { $second } do par anterior. Ele descartou o { $sign } e pulou { $character }, que vinha depois.
            }
       *[no]
            { $ended ->
                [yes] { $sign } sem algarismo depois não é um número; então o gcd não encontrou número e manteve { $first } e { $second }, os números com que o gcd começa, já que não havia par anterior. Ele descartou o { $sign }, e a entrada terminou.
               *[no] { $sign } sem algarismo depois não é um número; então o gcd não encontrou número e manteve { $first } e { $second }, os números com que o gcd começa, já que não havia par anterior. Ele descartou o { $sign } e pulou { $character }, que vinha depois.
            }
    }
reading-no-comma-ended =
    A entrada terminou depois de { $typed } sem vírgula; então o gcd leu { $read } como o primeiro número e manteve { $earlier ->
        [yes] { $second }, o segundo número do par anterior
       *[no] { $second } como o segundo número, o número com que o gcd começa, já que não havia par anterior
    }.
reading-no-comma =
    Logo depois de { $typed }, o gcd encontrou { $character }, e não uma vírgula, e descartou esse caractere; então ele leu { $read } como o primeiro número e manteve { $earlier ->
        [yes] { $second }, o segundo número do par anterior
       *[no] { $second } como o segundo número, o número com que o gcd começa, já que não havia par anterior
    }.
reading-no-comma-passed-over =
    Depois de { $typed }, o gcd pulou { $over } e encontrou { $character }, e não uma vírgula, e descartou esse caractere; então ele leu { $read } como o primeiro número e manteve { $earlier ->
        [yes] { $second }, o segundo número do par anterior
       *[no] { $second } como o segundo número, o número com que o gcd começa, já que não havia par anterior
    }.
reading-comma-ended =
    A entrada terminou depois da vírgula; então o gcd leu { $read } como o primeiro número e manteve { $earlier ->
        [yes] { $second }, o segundo número do par anterior
       *[no] { $second } como o segundo número, o número com que o gcd começa, já que não havia par anterior
    }.
reading-comma-no-number =
    Depois da vírgula vem { $character }, que não é um número; então o gcd leu { $read } como o primeiro número e manteve { $earlier ->
        [yes] { $second }, o segundo número do par anterior
       *[no] { $second } como o segundo número, o número com que o gcd começa, já que não havia par anterior
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] Depois da vírgula vem { $sign } sem algarismo depois, que não é um número; então o gcd leu { $read } como o primeiro número e manteve { $second }, o segundo número do par anterior. Ele descartou o { $sign }, e a entrada terminou.
               *[no] Depois da vírgula vem { $sign } sem algarismo depois, que não é um número; então o gcd leu { $read } como o primeiro número e manteve { $second }, o segundo número do par anterior. Ele descartou o { $sign } e pulou { $character }, que vinha depois.
            }
       *[no]
            { $ended ->
                [yes] Depois da vírgula vem { $sign } sem algarismo depois, que não é um número; então o gcd leu { $read } como o primeiro número e manteve { $second } como o segundo número, o número com que o gcd começa, já que não havia par anterior. Ele descartou o { $sign }, e a entrada terminou.
               *[no] Depois da vírgula vem { $sign } sem algarismo depois, que não é um número; então o gcd leu { $read } como o primeiro número e manteve { $second } como o segundo número, o número com que o gcd começa, já que não havia par anterior. Ele descartou o { $sign } e pulou { $character }, que vinha depois.
            }
    }
reading-comma-skipped = A vírgula depois de { $typed } é o único caractere que o gcd pula depois de um par; então o que vem depois dela começa o próximo par.
reading-skipped = Depois de cada par que lê, o gcd pula um caractere, seja ele qual for: aqui, { $character } depois de { $typed }.
reading-lookalike = { $character } parece um algarismo, mas o gcd não leu esse caractere como algarismo.
reading-clamped = { $typed } está fora do intervalo de { $min } a { $max }; então o gcd usou { $used }.
reading-joined = A linha anterior foi enviada com Ctrl-D, que não termina a linha; então o gcd continuou lendo direto na linha seguinte: para ele, { $typed } é um número só, { $value }.
reading-bytes =
    { $bytes ->
        [one] Para o gcd, { $character } é { $bytes } byte, e não um caractere: só as letras simples, os algarismos e os sinais ocupam um byte cada.
        [many] Para o gcd, { $character } são { $bytes } bytes, e não um caractere: só as letras simples, os algarismos e os sinais ocupam um byte cada.
       *[other] Para o gcd, { $character } são { $bytes } bytes, e não um caractere: só as letras simples, os algarismos e os sinais ocupam um byte cada.
    }
reading-byte-skipped =
    { $byte ->
        [1] Ele pula um byte de cada vez; aqui, o primeiro dos { $bytes }.
        [2] Ele pula um byte de cada vez; aqui, o segundo dos { $bytes }.
        [3] Ele pula um byte de cada vez; aqui, o terceiro dos { $bytes }.
       *[4] Ele pula um byte de cada vez; aqui, o quarto dos { $bytes }.
    }
reading-spelt = { $typed } é { $value }.
reading-zeros-kept = Assim, o gcd ficou com 0 e 0 e terminou, já que 0,0 encerra o gcd.
reading-zeros = Um par de zeros encerra o gcd.
reading-unread = Ele nunca leu { $text }.
reading-unworded = O gcd leu os números desta resposta de um jeito para o qual esta página não tem palavras.

## The offer, under a note, to type the line the learner probably meant.

panel-meant = O gcd lê um par como dois números com uma vírgula entre eles; talvez você quisesse digitar { $quoted }.
panel-meant-type = Digitar { $line } na linha do gcd

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

panel-times = ×

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

euclid-signs = Os sinais não mudam a resposta; por isso, as contas usam os valores absolutos, { $larger } e { $smaller }.
euclid-zero = Todo número inteiro divide 0; então a resposta é o valor absoluto do outro número, { $result }.
euclid-one-division = A primeira divisão deixa resto 0: { $smaller } divide { $larger }; então a resposta é { $result }.
euclid-last-remainder = O resto 0 encerra as divisões; o último resto diferente de zero, { $result }, é a resposta.
euclid-coprime-remainder = { $first } e { $second } são primos entre si: o último resto diferente de zero é 1; então eles não têm nenhum divisor comum além do 1.
euclid-coprime-divisor = { $first } e { $second } são primos entre si: o máximo divisor comum deles é 1; então eles não têm nenhum divisor comum além do 1.
euclid-larger-first = Dividir o número menor pelo maior dá quociente 0 ({ $smaller } = 0 × { $larger } + { $smaller }) e deixa o par como estava, só que trocado; por isso, começar pelo maior, { $larger }, economiza esse passo.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Por que funciona e quanto tempo leva
why-zero = Todo número inteiro divide 0 (0 é 0 vezes qualquer número); então os divisores comuns de { $larger } e 0 são só os divisores de { $larger }, e o maior deles é o próprio { $larger }.
why-down = Todo número que divide { $a } e { $b } também divide { $a } − { $q } × { $b } = { $r }: se ele cabe um número inteiro de vezes em cada um deles, também cabe no que sobra de um depois de tirar o outro.
why-back = E na volta: todo número que divide { $b } e { $r } também divide { $q } × { $b } + { $r } = { $a }.
why-same = Então { $a } e { $b } têm exatamente os mesmos divisores comuns que { $b } e { $r }, e o mesmo máximo divisor comum. Cada divisão mantém esse número enquanto os números diminuem, até o resto ser 0. Aí o último divisor, { $result }, divide a si mesmo e divide 0, e nenhum número maior divide { $result }; então ele é a resposta.
lame-took =
    { $divisions ->
        [0] Esta resposta não precisou de nenhuma divisão. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
        [one] Esta resposta precisou de { $divisions } divisão. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
        [many] Esta resposta precisou de { $divisions } divisões. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Esta resposta precisou de { $divisions } divisões. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
    }
# (pt-BR: o ordinal se escreve { $index }º para qualquer número, sem seletor.)
lame-bound = Com eles, todo quociente, menos o último, é 1; então os números diminuem o mais devagar possível. Lamé mostrou que um par que precisa de n divisões, para n igual a { $from } ou mais, tem o número maior pelo menos igual ao (n + 2)º número de Fibonacci; e { $more } divisões precisariam do { $index }º, { $fibonacci }, que passa de { $largest }, o maior valor absoluto que o gcd lê.
lame-this-pair = As { $divisions } divisões desta resposta exigem um número maior que seja pelo menos o { $index }º número de Fibonacci, { $fibonacci }: o número maior dela é { $larger }.
lame-one-division = Com 1 divisão, o número menor, { $smaller }, divide o maior, { $larger }, exatamente; isso acontece com números de qualquer tamanho, até com 1 e 1, e por isso a regra começa em { $from } divisões.
section-picture = A figura de Euclides
picture-nothing = Nada para desenhar: { $reason }.
picture-schematic = Desenho esquemático, fora de escala: { $reason }.
picture-no-area = um retângulo de { $width } por { $height } não tem área
picture-too-small = quadrados de lado { $result } ficam pequenos demais para ver ao lado de um lado de { $width }
picture-cut = Um retângulo de { $width } por { $height } dividido em quadrados: { $bands }.
picture-cut-magnitudes = Um retângulo de { $width } por { $height }, feito com os valores absolutos de { $first } e { $second }, dividido em quadrados: { $bands }.
picture-band-first =
    { $count ->
        [one] { $count } quadrado de lado { $size }
        [many] { $count } quadrados de lado { $size }
       *[other] { $count } quadrados de lado { $size }
    }
picture-band = { $count } de lado { $size }
picture-square = O quadrado, de { $result } por { $result }, é o máximo divisor comum: ele cabe um número exato de vezes em cada lado.
picture-smallest-square = O menor quadrado, de { $result } por { $result }, é o máximo divisor comum: ele cabe um número exato de vezes em cada lado.
section-bezout = A identidade de Bézout
bezout-lead = A resposta como uma soma dos dois números, cada um tomado um número inteiro de vezes:
bezout-zero = Com um 0 não há divisão para percorrer de volta: a resposta, { $larger }, é { $larger } tomado uma vez, e o 0 pode ter qualquer fator, aqui 0.
bezout-equal = { $smaller } divide a si mesmo; então a resposta é { $smaller }: o segundo número tomado uma vez, e o primeiro nenhuma vez.
bezout-one-division = { $smaller } divide { $larger }; então a resposta é { $smaller } tomado uma vez, e { $larger } nenhuma vez.
bezout-rows = Cada linha troca um resto pela divisão que o deixou, voltando da última divisão com resto até sobrarem só { $one } e { $other }.
bezout-sign = { $number } é { $minus }·{ $magnitude }; então o fator dele tem o sinal trocado: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] O primeiro número, { $number }, é { $minus }·{ $magnitude }; então o fator dele tem o sinal trocado: { $product } = { $magnitude }·{ $other }.
       *[second] O segundo número, { $number }, é { $minus }·{ $magnitude }; então o fator dele tem o sinal trocado: { $product } = { $magnitude }·{ $other }.
    }
bezout-way-legend = Como calcular
bezout-back = Voltando pelas divisões
bezout-table = Pela tabela (s e t)
table-r = os restos: as duas primeiras linhas têm os próprios { $larger } e { $smaller }; cada linha seguinte tem o resto da divisão do r de duas linhas acima pelo r da linha logo acima.
table-q = o quociente dessa divisão: quantas vezes o r da linha logo acima cabe no r de duas linhas acima.
table-s = quantas vezes { $larger } é tomado no resto da linha: 1, depois 0, e depois cada s é o s de duas linhas acima menos q vezes o s logo acima.
table-t = quantas vezes { $smaller } é tomado, calculado como o s, a partir de 0 e 1: em toda linha, r = s·{ $larger } + t·{ $smaller }.
table-zero = Com um 0 não há divisão: a primeira linha, { $row }, já é a resposta.
table-answer = A última linha com resto diferente de 0 tem a resposta, { $result }, e o s e o t dela: { $row }.
table-sign = A tabela trabalha com { $magnitude }, o valor absoluto de { $number }; como { $number } é { $minus }·{ $magnitude }, o fator dele é o da tabela com o sinal trocado: { $coefficient }.
table-name = A tabela estendida
section-inverses = Inversos modulares
inverse-exists = { $first } e { $second } são primos entre si; então cada um tem um inverso módulo o valor absoluto do outro: um número que, multiplicado por ele, dá 1 a mais que um múltiplo do módulo.
inverse-mod-0 = Módulo 0, ≡ quer dizer igual; então o inverso é o número inteiro x com { $factor }·x = 1: o próprio { $number }.
inverse-mod-1 = Módulo 1, todo número inteiro é ≡ 0, inclusive o 1; então 0 … m−1 só tem o 0, e { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }); então os dois têm o mesmo inverso.
inverse-found = A identidade de Bézout dá { $product }, que é 1 a mais que um múltiplo de { $modulus }.
inverse-found-moved = A identidade de Bézout dá { $product }, que é 1 a mais que um múltiplo de { $modulus }; { $inverse } = { $step } equivale a ele módulo { $modulus } e está em 0 … { $top }.
inverse-top = { $modulus }, o valor absoluto de −2147483648, é 2³¹, um a mais que o maior número que o gcd lê: aqui, um módulo como qualquer outro.
inverse-none-zero = Nenhum dos dois tem inverso módulo o outro: módulo 0, ≡ quer dizer igual, e { $factor }·x nunca é 1; módulo { $divisor }, 0·x é sempre 0, nunca 1 a mais que um múltiplo de { $divisor }.
inverse-none = Nenhum dos dois tem inverso módulo o outro: { $a }·x + { $b }·y é sempre um múltiplo de { $divisor }, o máximo divisor comum deles; então { $a }·x nunca é 1 a mais que um múltiplo de { $second }, nem { $b }·y de { $first }.
section-equation = Resolvendo a·x + b·y = c
equation-c-sign = { $sign }, o sinal de c
equation-c-bound = Um número inteiro de até { $digits } algarismos.
section-lcm = O mínimo múltiplo comum
section-primes = Pela decomposição em fatores primos
section-chain = Mais de dois números
lcm-zero = 0 é o único múltiplo de 0; então ele é o único múltiplo comum de 0 e { $other }, e o menor.
lcm-why = { $product } é um múltiplo comum de { $first } e { $second }; dividido pelo máximo divisor comum deles, { $divisor }, ele dá o mínimo.
primes-zero = 0 não tem decomposição em fatores primos: todo número divide 0
primes-one = 1 não tem fatores primos: o produto vazio é 1
primes-prime = { $number } é primo
primes-signs = Os sinais não mudam a resposta; por isso, as decomposições são dos valores absolutos, { $first } e { $second }.
primes-with-zero = Como todo número divide 0, a resposta é o outro valor absoluto, { $result }.
primes-none-shared = { $first } e { $second } não têm nenhum fator primo em comum; então a resposta é o produto vazio, 1.
primes-shared = Os primos que os dois têm, cada um com o menor dos seus dois expoentes, multiplicados dão a resposta: { $line }.

## The button beside Step by step and Try it that sets the panel in a larger type.

large-type = Letra maior
    .title = Alt-L

## Practice: the tally of pairs worked out on this device.

tally-none = Nenhum par resolvido ainda neste aparelho.
tally =
    { $worked ->
        [one] Resolvidos sem ajuda neste aparelho: { $alone } de { $worked-digits } par.
        [many] Resolvidos sem ajuda neste aparelho: { $alone } de { $worked-digits } pares.
       *[other] Resolvidos sem ajuda neste aparelho: { $alone } de { $worked-digits } pares.
    }

## The panel's two modes, whose buttons come under an answer's working.

modes-walk = Passo a passo
modes-try = Tente você

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

walk-bar =
    .aria-label = Passo a passo
walk-back = ← Voltar
    .aria-label = Voltar um passo
walk-next = Avançar →
    .aria-label = Avançar um passo
walk-leave = Sair
    .aria-label = Sair do passo a passo
walk-count = Passo { $step } de { $steps }
walk-division =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabe { $quotient } quadrado de lado { $divisor }, e sobra uma faixa de largura { $remainder }.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }.
    }
walk-division-table =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabe { $quotient } quadrado de lado { $divisor }, e sobra uma faixa de largura { $remainder }; na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }; na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }; na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
    }
walk-division-last =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrado de lado { $divisor } preenche exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta.
    }
walk-division-last-table =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrado de lado { $divisor } preenche exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta. Na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta. Na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta. Na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
    }
walk-back-only = Voltando, linha { $row } de { $rows }: { $dividend } = { $quotient } × { $divisor } + 0 não deixa resto; então { $gcd } = { $sum }.
walk-back-first = Voltando, linha { $row } de { $rows }: a divisão { $division }, { $dividend } = { $quotient } × { $divisor } + { $remainder }, reescrita para isolar o resto: { $gcd } = { $sum }.
walk-back-put =
    { $place ->
        [last] Voltando, linha { $row } de { $rows }: troque { $remainder } por { $dividend } − { $quotient }·{ $divisor }, da divisão { $division }: { $gcd } = { $sum }, e sobram só os dois números do par.
       *[before] Voltando, linha { $row } de { $rows }: troque { $remainder } por { $dividend } − { $quotient }·{ $divisor }, da divisão { $division }: { $gcd } = { $sum }.
    }
walk-answer = Então a resposta é { $gcd }, como o gcd mostrou; e, na ordem e com os sinais do próprio par, { $identity }.
walk-answer-zero = Com um 0 não há divisão: todo número inteiro divide 0; então a resposta é { $gcd }, e { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

try-area =
    .aria-label = Tente você
try-legend = O que você quer tentar
try-check = Conferir
try-show = Mostrar este passo
try-none = Não há solução
try-choose = As divisões estão prontas. Volte por elas até a identidade de Bézout ou termine aqui.
try-go-on = Voltar até a identidade de Bézout
try-finish = Terminar
try-again = Tentar de novo
try-leave = Sair
    .aria-label = Sair do modo Tente você
try-working-title =
    { $whose ->
        [shown] As contas mostradas
       *[yours] As suas contas
    }
try-done-shown = { $step } (mostrado)
try-done-after =
    { $tries ->
        [one] { $step } (depois de { $tries } tentativa errada)
        [many] { $step } (depois de { $tries } tentativas erradas)
       *[other] { $step } (depois de { $tries } tentativas erradas)
    }
try-done =
    { $whose ->
        [shown] Pronto: as contas, ao lado da resposta que o gcd mostrou.
       *[yours] Pronto: as suas contas, ao lado da resposta que o gcd mostrou.
    }
try-printed = O gcd mostrou: <code>{ $answer }</code>
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

try-field-quotient = quociente da divisão { $division }
    .enter = Digite o quociente.
try-field-remainder = resto da divisão { $division }
    .enter = Digite o resto.
try-field-factor =
    { $place ->
        [first] primeiro fator de { $number } na linha { $row } da volta
        [second] segundo fator de { $number } na linha { $row } da volta
       *[only] fator de { $number } na linha { $row } da volta
    }
    .sign =
        { $place ->
            [first] +/−, o sinal do primeiro fator de { $number } na linha { $row } da volta
            [second] +/−, o sinal do segundo fator de { $number } na linha { $row } da volta
           *[only] +/−, o sinal do fator de { $number } na linha { $row } da volta
        }
    .enter = Digite o fator de { $number }.
try-field-table = { $column } na linha { $row }
    .sign = +/−, o sinal do { $column } na linha { $row }
    .enter = Digite o { $column }.
try-field-unknown = { $unknown } em { $equation }
    .sign = +/−, o sinal do { $unknown } em { $equation }
    .enter = Digite o { $unknown }.
try-field-step = passo de { $unknown } em todas as soluções
    .sign = +/−, o sinal do passo de { $unknown } em todas as soluções
    .enter = Digite o passo de { $unknown }.
try-field-inverse = inverso de { $number } módulo { $modulus }
    .enter = Digite o inverso de { $number } módulo { $modulus }.
# (pt-BR: a "escada" do inglês é o dispositivo prático da decomposição, com
# a barra vertical; cada "rung" é uma linha dele.)
try-field-prime = fator primo de { $number }, linha { $rung } da decomposição { $ladder }
    .enter = Digite o fator primo de { $number }.
try-field-other = outro fator de { $number }, linha { $rung } da decomposição { $ladder }
    .enter = Digite o outro fator de { $number }.
try-field-gcd = máximo divisor comum de { $a } e { $b }
    .enter = Digite o máximo divisor comum.
try-field-lcm = mínimo múltiplo comum de { $a } e { $b }
    .enter = Digite o mínimo múltiplo comum.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = As divisões
try-part-table = A tabela
try-part-inverse = Os inversos
try-part-equation = a·x + b·y = c
try-part-primes = Fatores primos e o mmc
try-step-shown = O passo: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

try-division-ask =
    { $which ->
        [first] Divisão { $index }: divida o número maior, { $dividend }, pelo menor, { $divisor }.
       *[later] Divisão { $index }: divida { $dividend } por { $divisor }.
    }
try-division-right = Certo: { $division }.
try-division-right-last = Certo: { $division }, e o resto 0 encerra as divisões: o último divisor, { $divisor }, é a resposta.
try-division-hint-where =
    { $which ->
        [first] Dica: divida o número maior, { $dividend }, pelo menor, { $divisor }: o quociente é quantas vezes inteiras { $divisor } cabe em { $dividend }.
       *[later] Dica: divida { $dividend }, o divisor anterior, por { $divisor }, o resto anterior: o quociente é quantas vezes inteiras { $divisor } cabe em { $dividend }.
    }
try-division-hint-rule = Dica: o quociente é o maior número inteiro cujo produto por { $divisor } não passa de { $dividend }, e o resto é o que sobra de { $dividend } depois de tirar esse produto: no mínimo 0 e menor que { $divisor }.
try-back-ask-only = Voltando: escreva { $gcd } com { $a } e { $b }, cada um tomado um número inteiro de vezes.
try-back-ask-first = Voltando, linha 1: reescreva { $division } para isolar o resto e obter { $gcd }.
try-back-ask-put = Voltando, linha { $row }: troque { $remainder } por { $put }.
try-back-right = Certo: { $written }.
try-back-wrong = { $sum } = { $made }, e não { $gcd }.
try-back-hint-only-where = Dica: { $division } não deixa resto; então { $gcd }, a resposta, é um dos dois números.
try-back-hint-only-rule = Dica: { $gcd } é { $gcd } tomado uma vez; o outro número pode ser tomado nenhuma vez.
try-back-hint-first-where = Dica: { $gcd } é o resto da divisão { $step }, { $division }.
try-back-hint-first-rule = Dica: quando você reescreve uma divisão para isolar o resto, o resto fica igual ao dividendo tomado uma vez, menos o quociente vezes o divisor; escreva isso com um fator para cada um dos dois números.
try-back-hint-put-where = Dica: o { $remainder } da linha de cima é o resto da divisão { $step }, { $division }.
try-back-hint-put-rule = Dica: reescreva essa divisão para escrever { $remainder } com { $dividend } e { $divisor }, coloque isso no lugar do { $remainder } da linha de cima e depois junte os termos de cada número.
try-divisions-closing-zero = Não há divisão para fazer: todo número inteiro divide 0; então a resposta é { $gcd }, e o gcd mostrou { $printed }.
try-divisions-closing-same =
    { $whose ->
        [shown] O último divisor, { $divisor }, é a resposta que o gcd mostrou.
       *[yours] O seu último divisor, { $divisor }, é a resposta que o gcd mostrou.
    }
try-divisions-closing-other =
    { $whose ->
        [shown] O último divisor, { $divisor }, não é o { $printed } que o gcd mostrou.
       *[yours] O seu último divisor, { $divisor }, não é o { $printed } que o gcd mostrou.
    }
# (pt-BR: o seletor em $done só concorda o verbo: "1 foi feita", "2 foram feitas".)
try-divisions-closing-some =
    { $done ->
        [0] Das { $count } divisões, nenhuma foi feita; o gcd mostrou { $printed }.
        [one] Das { $count } divisões, { $done } foi feita; o gcd mostrou { $printed }.
        [many] Das { $count } divisões, { $done } foram feitas; o gcd mostrou { $printed }.
       *[other] Das { $count } divisões, { $done } foram feitas; o gcd mostrou { $printed }.
    }
try-divisions-closing-identity =
    { $whose ->
        [shown] Na ordem e com os sinais do próprio par, a última linha dá { $identity }.
       *[yours] Na ordem e com os sinais do próprio par, a sua última linha dá { $identity }.
    }

## Try it on a division, dividend = quotient × divisor + remainder, where the
## learner's quotient or remainder is wrong: each sentence shows why with the
## numbers given and those the learner typed. $dividend and $divisor are the
## division's; $quotient and $remainder the learner's ("−3" if negative, the
## remainder "(−3)" where it is added); $product the learner's quotient times
## the divisor; $made that product plus the learner's remainder. $where is
## "table" in a row of the extended table, where the sentence says that it is
## about that row's q and r, else "division".

try-division-negative-quotient =
    { $where ->
        [table] Sobre q e r: o quociente aqui nunca é negativo; ele conta quantas vezes inteiras { $divisor } cabe em { $dividend }.
       *[division] O quociente aqui nunca é negativo: ele conta quantas vezes inteiras { $divisor } cabe em { $dividend }.
    }
try-division-negative-remainder =
    { $where ->
        [table] Sobre q e r: o resto nunca é negativo; ele é o que sobra, no mínimo 0 e menor que { $divisor }.
       *[division] O resto nunca é negativo: ele é o que sobra, no mínimo 0 e menor que { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] Sobre q e r: { $quotient } × { $divisor } = { $product }, que é mais que { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, que é mais que { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] Sobre q e r: { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, e não { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, e não { $dividend }.
    }
try-division-remainder-large =
    { $where ->
        [table] Sobre q e r: { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, mas { $remainder } não é menor que { $divisor }.
       *[division] { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, mas { $remainder } não é menor que { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

try-table-ask = Linha { $row }: as linhas de cima têm { $before } e depois { $above }.
try-table-sum-too = { $sum } também, mas o s e o t de uma linha vêm das duas linhas de cima dela, como o r.
try-table-every-row = Em toda linha, r = s·{ $a } + t·{ $b }, e aqui { $sum }, e não { $r }.
try-table-right = Certo: { $entries }.
try-table-right-last = Certo: { $entries }, e o resto 0 encerra a tabela: a linha de cima tem a resposta, com o s e o t dela.
try-table-hint-where = Dica: divida { $dividend } por { $divisor }: o q é quantas vezes inteiras { $divisor } cabe em { $dividend }; o s e o t vêm das duas linhas de cima, como o r.
try-table-hint-rule = Dica: o q é o maior número inteiro cujo produto por { $divisor } não passa de { $dividend }, e o r é o que sobra de { $dividend } depois de tirar esse produto: no mínimo 0 e menor que { $divisor }. Cada um dos r, s e t é o de duas linhas acima menos q vezes o da linha logo acima.
try-table-closing-zero = Com um 0 não há divisão: a primeira linha, { $row }, tem a resposta, e o gcd mostrou { $printed }.
try-table-closing-same =
    { $whose ->
        [shown] A última linha com resto diferente de 0 tem { $r }, a resposta que o gcd mostrou, com { $s } e { $t }.
       *[yours] A sua última linha com resto diferente de 0 tem { $r }, a resposta que o gcd mostrou, com { $s } e { $t }.
    }
try-table-closing-other =
    { $whose ->
        [shown] A última linha com resto diferente de 0 tem { $r }, com { $s } e { $t }, mas o gcd mostrou { $printed }.
       *[yours] A sua última linha com resto diferente de 0 tem { $r }, com { $s } e { $t }, mas o gcd mostrou { $printed }.
    }
try-table-closing-identity = Na ordem e com os sinais do próprio par: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

try-inverse-ask = Inverso { $index }: encontre o x de 0 a { $top } para o qual { $factor }·x é 1 a mais que um múltiplo de { $modulus }.
try-inverse-not-one = { $product }, que deixa resto { $left }, e não 1.
try-inverse-out-of-range = { $product }; então { $x } também é um inverso, mas o que se pede está entre 0 e { $top }.
try-inverse-right = Certo: { $product }.
try-inverse-hint-where = Dica: veja a identidade de Bézout de { $number } e { $modulus }, voltando pelas divisões ou pela tabela.
try-inverse-hint-rule = Dica: a identidade de Bézout dá números inteiros x e y com { $factor }·x + { $modulus }·y = 1; então { $factor }·x é 1 a mais que um múltiplo de { $modulus }. Leve esse x para 0 … { $top } somando ou subtraindo { $modulus }.
try-inverse-closing = O gcd mostrou { $gcd }: os dois números são primos entre si; então cada um tem um inverso módulo o valor absoluto do outro.
try-inverse-closing-each =
    { $whose ->
        [shown] O inverso de { $number } módulo { $modulus }: { $x }, pois { $product }.
       *[yours] O seu inverso de { $number } módulo { $modulus }: { $x }, pois { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = Encontre números inteiros x e y com { $sum } = { $c }, ou diga que não existem.
try-equation-none = não existem números inteiros x e y com { $sum } = { $c }: o máximo divisor comum de { $a } e { $b } não divide { $c }
try-equation-right = Certo: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, e não { $c }.
try-equation-there-are = Existem, sim: o máximo divisor comum de { $a } e { $b } divide { $c }.
try-equation-right-none = Certo: não existem. Todo valor de { $sum } é múltiplo do máximo divisor comum de { $a } e { $b }, e { $c } não é.
try-equation-hint-where = Dica: olhe o máximo divisor comum de { $a } e { $b } e a identidade de Bézout para eles, voltando pelas divisões ou pela tabela.
try-equation-hint-rule = Dica: todo valor de { $sum } é múltiplo do máximo divisor comum de { $a } e { $b }, e a identidade de Bézout dá esse divisor exatamente uma vez. Então, quando esse divisor divide { $c }, o x e o y de Bézout, multiplicados pelo número de vezes que o divisor cabe em { $c }, formam uma solução; quando não divide, não há solução.
try-every-ask = Todas as soluções: a partir de x = { $x } e y = { $y }, dê os passos em x e em y, para qualquer número inteiro k, que levam a todas as outras soluções e a nenhum outro par.
try-every-not-zero = { $put } = { $made }, e não 0: cada passo mudaria a soma em { $made }.
try-every-zero-steps = { $put } = { $made }, mas com passos de 0, o x e o y nunca mudam.
try-every-smaller = { $put } = { $made }; então esses passos mantêm a soma, mas passos menores também mantêm: as soluções entre eles ficam de fora.
try-every-right = Certo: todas as soluções são { $every }, para qualquer número inteiro k.
try-every-hint-where = Dica: um passo em x e um passo em y, dados juntos, precisam deixar { $sum } como estava.
try-every-hint-rule = Dica: passos que se anulam dão { $factorA }·(passo de x) + { $factorB }·(passo de y) = 0: divida { $a } e { $b } pelo máximo divisor comum deles, troque os dois de lugar e troque o sinal de um deles.
try-equation-closing-none = O gcd mostrou { $printed }, que não divide { $c }; então não há soluções.
try-equation-closing-none-said =
    { $whose ->
        [shown] Não há nenhuma, como diz o passo mostrado.
       *[yours] Não há nenhuma, como você disse.
    }
try-equation-closing-some = O gcd mostrou { $printed }, que divide { $c }; então há soluções.
try-equation-closing-solution =
    { $whose ->
        [shown] A solução: { $solution }.
       *[yours] A sua solução: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Todas as soluções, como foram mostradas: { $every }.
       *[yours] Todas as soluções, como você escreveu: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# (pt-BR: a "ladder" é a decomposição pelo dispositivo prático, e cada
# "rung" é uma linha dela, como em try-field-prime.)
try-rung-ask-first =
    { $negative ->
        [yes] A decomposição de { $magnitude }, o valor absoluto de { $signed }: em cada linha, escreva o que sobrou como um número primo vezes outro número inteiro, até sobrar 1. Linha 1: { $number }.
       *[no] A decomposição de { $magnitude }: em cada linha, escreva o que sobrou como um número primo vezes outro número inteiro, até sobrar 1. Linha 1: { $number }.
    }
try-rung-ask = A decomposição de { $magnitude }, linha { $rung }: { $number }.
try-rung-not-prime = { $prime } não é primo: um número primo é um número inteiro maior que 1 cujos únicos divisores são 1 e ele mesmo.
try-rung-not-factor = { $prime } não é fator de { $number }: { $number } ÷ { $prime } não dá um número inteiro.
try-rung-divides-not-prime = { $prime } divide { $number }, mas { $prime } não é primo: ele tem um divisor diferente de 1 e dele mesmo.
try-rung-not-product = { $prime } × { $other } = { $product }, e não { $number }.
try-rung-right = Certo: { $rungWritten }.
try-rung-right-last = Certo: { $rungWritten }, e o 1 encerra a decomposição: { $magnitude } = { $factors }.
try-rung-hint-where = Dica: tente dividir { $number } por cada número primo, um de cada vez, começando pelo menor.
try-rung-hint-rule = Dica: o primeiro primo que divide { $number } sem deixar resto é um fator primo, e o outro fator é { $number } dividido por ele. Se nenhum primo até a raiz quadrada de { $number } divide esse número, { $number } é primo, e o outro fator é 1.
try-end-ask-gcd = O máximo divisor comum de { $a } e { $b }, a partir das duas decomposições.
try-end-ask-lcm = O mínimo múltiplo comum de { $a } e { $b }, a partir das duas decomposições.
try-end-not-positive-gcd = { $value } não é positivo, e o máximo divisor comum de { $a } e { $b } é.
try-end-not-positive-lcm = { $value } não é positivo, e o mínimo múltiplo comum de { $a } e { $b } é.
try-end-not-factor = { $value } não é fator de { $number }: { $number } ÷ { $value } não dá um número inteiro.
try-end-not-multiple = { $value } não é múltiplo de { $number }: { $value } ÷ { $number } não dá um número inteiro.
try-end-not-greatest = { $value } divide { $a } e { $b }, mas não é o maior: ele deixa de fora um primo que as duas decomposições têm, ou usa um primo menos vezes do que as duas decomposições o têm.
try-end-not-least = { $value } é múltiplo de { $a } e de { $b }, mas não é o menor: ele usa um primo mais vezes do que qualquer uma das decomposições o tem, ou um primo que nenhuma delas tem.
try-end-right = Certo: { $endWritten }.
try-end-right-factors = Certo: { $endWritten } = { $factors }.
try-end-hint-gcd-where = Dica: procure os primos que estão nas duas decomposições.
try-end-hint-gcd-rule = Dica: pegue cada primo que está nas duas decomposições, tantas vezes quanto ele aparece na decomposição que o tem menos vezes, e multiplique todos; se nenhum primo está nas duas, a resposta é 1.
try-end-hint-lcm-where = Dica: olhe todos os primos que estão em pelo menos uma das decomposições.
try-end-hint-lcm-rule = Dica: pegue cada primo que está em alguma das decomposições, tantas vezes quanto ele aparece na decomposição que o tem mais vezes, e multiplique todos.
try-primes-closing-one = 1 não tem fatores primos; então a decomposição dele não tem linhas.
try-primes-closing-some = A decomposição de { $magnitude } tem { $done } das suas { $rungs } linhas.
try-primes-closing-ladder =
    { $whose ->
        [shown] A decomposição de { $magnitude }: { $magnitude } = { $factors }.
       *[yours] A sua decomposição de { $magnitude }: { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] O máximo divisor comum, { $value }, é a resposta que o gcd mostrou, { $printed }.
       *[yours] O seu máximo divisor comum, { $value }, é a resposta que o gcd mostrou, { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] O máximo divisor comum, { $value }, não é o { $printed } que o gcd mostrou.
       *[yours] O seu máximo divisor comum, { $value }, não é o { $printed } que o gcd mostrou.
    }
try-primes-closing-printed = O gcd mostrou { $printed }.
try-primes-closing-lcm =
    { $whose ->
        [shown] O mínimo múltiplo comum, { $value }; pela resposta do gcd, { $a } × { $b } / { $printed } = { $made }.
       *[yours] O seu mínimo múltiplo comum, { $value }; pela resposta do gcd, { $a } × { $b } / { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

practice-refused = { $refused } Próximo par dá um par do nível escolhido.
practice-level-pair =
    { $level ->
        [fewest] Um par com poucas divisões:
        [more] Um par com algumas divisões:
       *[most] Um par com muitas divisões:
    }
practice-level-pair-after-link =
    { $level ->
        [fewest] Esse foi o último par do link. Um par com poucas divisões:
        [more] Esse foi o último par do link. Um par com algumas divisões:
       *[most] Esse foi o último par do link. Um par com muitas divisões:
    }
practice-link-pair = Par { $index } dos { $count } do link:
practice-work-out = Calcule { $pair }.
practice-no-answer = O gcd não deu resposta para esse par: o registro diz por quê.
practice-printed = O gcd mostrou: <code>{ $answer }</code>
practice-qr =
    { $count ->
        [one] Leia o código para praticar este par
        [many] Leia o código para praticar estes { $count } pares, em ordem
       *[other] Leia o código para praticar estes { $count } pares, em ordem
    }
    .aria-label = Código QR do link de prática

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = O seu resultado para o link
link-result-send = Mostre o resultado ao professor como código QR, ou copie o link e envie para ele.
link-result-show = Mostrar o resultado como código QR
link-result-copy = Copiar o link do resultado
link-result-copied = Link do resultado copiado.
link-result-not-copied = Não foi possível copiar o link do resultado: selecione o link aqui e copie.
link-result-qr = O seu resultado: leia o código para ver o resultado como tabela
    .aria-label = Código QR do link do seu resultado
