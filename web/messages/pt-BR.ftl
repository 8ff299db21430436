# As palavras da página em português do Brasil: as mensagens de en.ftl, na
# mesma ordem, com os mesmos títulos e os comentários de en.ftl, em inglês;
# as notas "(pt-BR: ...)" são deste arquivo.
#
# Termos, decididos uma vez para o arquivo todo:
# - máximo divisor comum (mdc) e mínimo múltiplo comum (mmc), em minúsculas
#   nas fórmulas, como nos livros: mdc(12, 18), com espaço depois da vírgula,
#   para não ser lida como vírgula decimal (também em mmc(270, 192)). O
#   programa gcd fica gcd, e a saída dele ("GCD(a,b) = g", o prompt,
#   "(relatively prime)") fica em inglês.
# - Sinal de vezes: × nas divisões e nos produtos; · onde o inglês escreve a·x.
# - Divisão com resto: dividendo = quociente × divisor + resto.
# - Identidade de Bézout; a tabela estendida (colunas q, r, s, t).
# - "primos entre si"; "valor absoluto" para magnitude; "algarismo" para digit.
# - Tratamento: "você". Teclas como nos teclados brasileiros: Ctrl+D, Alt+↑.
# - "ladder" (Try it) é a decomposição pelo dispositivo prático; "rung", linha.
# - Plurais: one (0 e 1), many, other; ordinais { $index }º, sem seletor.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: calculadora do máximo divisor comum
description =
    .content = Calcule o máximo divisor comum de dois números inteiros e veja o algoritmo de Euclides passo a passo. Funciona no seu navegador; nada é enviado para lugar nenhum.
# The words after "gcd" in the page's heading.
subtitle = máximo divisor comum
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Idioma
# Shown where the browser has no WebAssembly.
needs = Esta página roda o gcd no navegador e, para isso, precisa de WebAssembly, que este navegador não tem ou que está desativado nele.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = Esta página foi aberta como arquivo, e os navegadores não deixam uma página assim carregar o gcd. Coloque a pasta dela num servidor local e abra a página por ele, por exemplo com Python:
from-disk-open = depois abra <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = O gcd está carregando…
    .data-status = O gcd não conseguiu começar: { $file } não carregou ({ $status }). Aperte Começar de novo para tentar outra vez.
    .data-connection = O gcd não conseguiu começar: { $file } não carregou (a conexão falhou). Aperte Começar de novo para tentar outra vez.
    .data-unknown = O gcd não conseguiu começar: um dos arquivos dele não carregou. Aperte Começar de novo para tentar outra vez.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = Registro do gcd
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Digite dois números inteiros separados por vírgula, ou dois zeros para terminar
# Tab is a key's name, as the language's keyboards label it.
line-hint = Os passos de cada resposta ficam depois do console; a tecla Tab leva até eles.
# The buttons under the console.
to-steps = Ver os passos
end-input = Encerrar entrada
start-again = Começar de novo
new-pair = Novo par
two-boxes = Duas caixas

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } e { $second }
list-more = { $first }, { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
quoted = “{ $text }”

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = mdc({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = mdc({ $first }, { $second })
formula-lcm = mmc({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first }, { $second }

## The steps panel, before any answer.

steps-heading = Os passos de Euclides
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = Os passos da última resposta aparecem aqui.
    .data-status = Não foi possível mostrar os passos: { $file } não carregou ({ $status }). A próxima resposta tenta de novo.
    .data-connection = Não foi possível mostrar os passos: { $file } não carregou (a conexão falhou). A próxima resposta tenta de novo.
    .data-other = Não foi possível mostrar os passos: { $failure }. A próxima resposta tenta de novo.
copy-link = Copiar link
print = Imprimir

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = Digite dois números inteiros separados por vírgula, como <kbd>12,18</kbd>, e aperte <kbd>Enter</kbd> (no celular, a tecla de enviar do teclado); <kbd>0,0</kbd> termina. O gcd roda nesta página: nada é enviado para lugar nenhum.
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = <kbd>↑</kbd> e <kbd>↓</kbd> trazem de volta as linhas anteriores, <kbd>Ctrl+U</kbd> apaga a linha, <kbd>Ctrl+D</kbd> numa linha vazia encerra a entrada, <kbd>Ctrl+C</kbd> interrompe o gcd quando não há texto selecionado. Clique numa resposta, ou aperte <kbd>Alt+↑</kbd> e <kbd>Alt+↓</kbd>, para ver os passos dela; <kbd>Tab</kbd>, a partir da linha, leva até eles.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = Encerrar entrada entrega o que foi digitado e encerra a entrada; Começar de novo começa uma nova execução. Toque numa resposta para ver os passos dela, ou em Ver os passos para ir até eles.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: máximo divisor comum
    .description = O máximo divisor comum de pares de números inteiros, calculado pelo algoritmo de Euclides, no navegador, mesmo sem internet.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] O gcd tem “{ $text }” e espera os algarismos que vêm depois.
        [first-digits] Até agora, o gcd tem { $text }. O Ctrl+D enviou a linha sem terminá-la, então o gcd espera para ver se vêm mais algarismos: digite uma vírgula e o segundo número e depois aperte Enter.
        [after-first] O gcd tem { $first } e espera para ver se vem uma vírgula.
        [after-comma] O gcd tem { $first } e a vírgula, e espera o segundo número.
        [second-sign] O gcd tem { $first }, a vírgula e “{ $text }”, e espera os algarismos que vêm depois.
        [second-digits] Até agora, o gcd tem { $first }, a vírgula e { $text }. O Ctrl+D enviou a linha sem terminá-la, então o gcd espera para ver se vêm mais algarismos: aperte Enter para terminar a linha.
       *[blank] O gcd pula linhas vazias sem repetir a pergunta: ele continua esperando dois números, como 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = O gcd espera mais entrada, num ponto da leitura para o qual esta página não tem palavras.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = O gcd terminou de um jeito para o qual esta página não tem palavras.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [one] A linha { $from } do link, { $line }, não foi digitada: o gcd terminou na linha { $last }, que ele leu como 0,0.
        [many] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou na linha { $last }, que ele leu como 0,0.
       *[other] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou na linha { $last }, que ele leu como 0,0.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [one] A linha { $from } do link, { $line }, não foi digitada: o gcd terminou antes dela.
        [many] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou antes delas.
       *[other] As linhas { $from } a { $to } do link, a partir de { $line }, não foram digitadas: o gcd terminou antes delas.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] O gcd terminou com o código de saída 0: todo par que ele leu tinha os dois números.
        [1] O gcd terminou com o código de saída 1: deu erro ao ler a entrada ou ao escrever a saída.
        [2] O gcd terminou com o código de saída 2: algum par tinha um número faltando ou grande demais.
        [130] O gcd foi interrompido com Ctrl+C.
       *[other] O gcd terminou com o código de saída { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = O gcd não conseguiu rodar: { $file } não carregou ({ $status }).
run-failed-connection = O gcd não conseguiu rodar: { $file } não carregou (a conexão falhou).
run-failed-other = O gcd não conseguiu rodar: { $failure }.
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = Aperte Enter ou Começar de novo para rodar o gcd outra vez.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = As linhas do link não foram digitadas: o link está danificado, então nada foi digitado.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = As linhas do link não foram digitadas: o link tem mais de { $limit } caracteres, então nada foi digitado.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = O link pede a resposta { $quoted }, que não é o número de nenhuma resposta (elas são contadas a partir de 1), então aparece a última resposta.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = O link pede a resposta { $asked }, mas as linhas dele não deram nenhuma resposta.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [one] O link pede a resposta { $asked }, mas as linhas dele deram só uma resposta; então é essa que aparece.
        [many] O link pede a resposta { $asked }, mas as linhas dele deram só { $count-digits } respostas, então aparece a última.
       *[other] O link pede a resposta { $asked }, mas as linhas dele deram só { $count-digits } respostas, então aparece a última.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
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
# The button that types the boxes' pair into gcd's line.
pair-ask = Perguntar ao gcd
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Digite um número em cada caixa e depois aperte Perguntar ao gcd.

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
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
# The same, where the browser keeps its clipboard to itself.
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

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] Os passos de GCD({ $first },{ $second }) = { $result }, a última resposta:
       *[earlier] Os passos de GCD({ $first },{ $second }) = { $result }, resposta { $index } de { $count }:
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] Os passos de GCD({ $first },{ $second }), a última resposta:
       *[earlier] Os passos de GCD({ $first },{ $second }), resposta { $index } de { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [one] Mais { $count-digits } resposta antes destas tem nota: escolha essa resposta para ler a nota dela.
        [many] Mais { $count-digits } respostas antes destas têm notas: escolha uma para ler a nota dela.
       *[other] Mais { $count-digits } respostas antes destas têm notas: escolha uma para ler a nota dela.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = Resposta { $index }, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = A última resposta:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [one] Uma resposta antes desta também tem nota; o painel mostra essa nota.
        [many] { $count-digits } respostas antes desta também têm notas; o painel mostra essas notas.
       *[other] { $count-digits } respostas antes desta também têm notas; o painel mostra essas notas.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = uma linha vazia
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before } e depois { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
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

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = Você digitou { $lines }.
reading-from-lines = Esta resposta vem de { $read }; a linha em que ela começa é { $line }.
reading-from-line =
    { $part ->
        [rest] Esta resposta vem de { $read }, o resto da linha { $line }.
       *[part] Esta resposta vem de { $read }, uma parte da linha { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = O gcd leu esta parte como um par comum.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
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
# $over is what gcd passed over: a character (reading-character) or text quoted.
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
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = A vírgula depois de { $typed } é o único caractere que o gcd pula depois de um par; então o que vem depois dela começa o próximo par.
reading-skipped = Depois de cada par que lê, o gcd pula um caractere, seja ele qual for: aqui, { $character } depois de { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } parece um algarismo, mas o gcd não leu esse caractere como algarismo.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } está fora do intervalo de { $min } a { $max }; então o gcd usou { $used }.
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = A linha anterior foi enviada com Ctrl+D, que não termina a linha; então o gcd continuou lendo direto na linha seguinte: para ele, { $typed } é um número só, { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [one] Para o gcd, { $character } é { $bytes } byte, e não um caractere: só as letras simples, os algarismos e os sinais ocupam um byte cada.
        [many] Para o gcd, { $character } são { $bytes } bytes, e não um caractere: só as letras simples, os algarismos e os sinais ocupam um byte cada.
       *[other] Para o gcd, { $character } são { $bytes } bytes, e não um caractere: só as letras simples, os algarismos e os sinais ocupam um byte cada.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] Ele pula um byte de cada vez; aqui, o primeiro dos { $bytes }.
        [2] Ele pula um byte de cada vez; aqui, o segundo dos { $bytes }.
        [3] Ele pula um byte de cada vez; aqui, o terceiro dos { $bytes }.
       *[4] Ele pula um byte de cada vez; aqui, o quarto dos { $bytes }.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } é { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = Assim, o gcd ficou com 0 e 0 e terminou, já que 0,0 encerra o gcd.
reading-zeros = Um par de zeros encerra o gcd.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = Ele nunca leu { $text }.
# When gcd reports a way of reading that the page does not know.
reading-unworded = O gcd leu os números desta resposta de um jeito para o qual esta página não tem palavras.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = O gcd lê um par como dois números com uma vírgula entre eles; talvez você quisesse digitar { $quoted }.
panel-meant-type = Digitar { $line } na linha do gcd
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = Calcular { $gcd } e { $lcm } em cadeia

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ×
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
# (pt-BR: ÷, o mesmo sinal de "{ $number } ÷ { $prime }" em Try it.)
panel-divided = ÷

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = Os sinais não mudam a resposta; por isso, as contas usam os valores absolutos, { $larger } e { $smaller }.
euclid-zero = Todo número inteiro divide 0; então a resposta é o valor absoluto do outro número, { $result }.
euclid-one-division = A primeira divisão deixa resto 0: { $smaller } divide { $larger }; então a resposta é { $result }.
euclid-last-remainder = O resto 0 encerra as divisões; o último resto diferente de zero, { $result }, é a resposta.
euclid-coprime-remainder = { $first } e { $second } são primos entre si: o último resto diferente de zero é 1; então eles não têm nenhum divisor comum além do 1.
euclid-coprime-divisor = { $first } e { $second } são primos entre si: o máximo divisor comum deles é 1; então eles não têm nenhum divisor comum além do 1.
# For a pair typed smaller first.
euclid-larger-first = Dividir o número menor pelo maior dá quociente 0 ({ $smaller } = 0 × { $larger } + { $smaller }) e deixa o par como estava, só que trocado; por isso, começar pelo maior, { $larger }, economiza esse passo.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Por que funciona e quanto tempo leva
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = Todo número inteiro divide 0 (0 é 0 vezes qualquer número); então os divisores comuns de { $larger } e 0 são só os divisores de { $larger }, e o maior deles é o próprio { $larger }.
why-down = Todo número que divide { $a } e { $b } também divide { $a } − { $q } × { $b } = { $r }: se ele cabe um número inteiro de vezes em cada um deles, também cabe no que sobra de um depois de tirar o outro.
why-back = E na volta: todo número que divide { $b } e { $r } também divide { $q } × { $b } + { $r } = { $a }.
why-same = Então { $a } e { $b } têm exatamente os mesmos divisores comuns que { $b } e { $r }, e o mesmo máximo divisor comum. Cada divisão mantém esse número enquanto os números diminuem, até o resto ser 0. Aí o último divisor, { $result }, divide a si mesmo e divide 0, e nenhum número maior divide { $result }; então ele é a resposta.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] Esta resposta não precisou de nenhuma divisão. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
        [one] Esta resposta precisou de { $divisions } divisão. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
        [many] Esta resposta precisou de { $divisions } divisões. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Esta resposta precisou de { $divisions } divisões. No intervalo do gcd, o máximo de divisões de que um par precisa é { $most }, para { $slowest } e { $next } (com qualquer sinal, em qualquer ordem): são números de Fibonacci vizinhos, e cada número de Fibonacci é a soma dos dois anteriores (1, 1, 2, 3, 5, 8, 13, …).
    }
# (pt-BR: o ordinal se escreve { $index }º para qualquer número, sem seletor.)
lame-bound = Com eles, todo quociente, menos o último, é 1; então os números diminuem o mais devagar possível. Lamé mostrou que um par que precisa de n divisões, para n igual a { $from } ou mais, tem o número maior pelo menos igual ao (n + 2)º número de Fibonacci; e { $more } divisões precisariam do { $index }º, { $fibonacci }, que passa de { $largest }, o maior valor absoluto que o gcd lê.
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair = As { $divisions } divisões desta resposta exigem que o número maior seja pelo menos o { $index }º número de Fibonacci, { $fibonacci }: aqui, o número maior é { $larger }.
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] Com 1 divisão, os dois números são { $larger }, e todo número divide a si mesmo exatamente; isso acontece com números de qualquer tamanho, até com 1 e 1, e por isso a regra começa em { $from } divisões.
       *[no] Com 1 divisão, o número menor, { $smaller }, divide o maior, { $larger }, exatamente; isso acontece com números de qualquer tamanho, até com 1 e 1, e por isso a regra começa em { $from } divisões.
    }
section-picture = A figura de Euclides
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = Nada para desenhar: { $reason }.
picture-schematic = Desenho esquemático, fora de escala: { $reason }.
picture-no-area = um retângulo de { $width } por { $height } não tem área
picture-too-small = quadrados de lado { $result } ficam pequenos demais para se ver junto de um lado de { $width }
picture-cut = Um retângulo de { $width } por { $height } dividido em quadrados: { $bands }.
picture-cut-magnitudes = Um retângulo de { $width } por { $height }, feito com os valores absolutos de { $first } e { $second }, dividido em quadrados: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [one] { $count } quadrado de lado { $size }
        [many] { $count } quadrados de lado { $size }
       *[other] { $count } quadrados de lado { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } de lado { $size }
picture-square = O quadrado, de { $result } por { $result }, é o máximo divisor comum: ele cabe um número exato de vezes em cada lado.
picture-smallest-square = O menor quadrado, de { $result } por { $result }, é o máximo divisor comum: ele cabe um número exato de vezes em cada lado.
section-bezout = A identidade de Bézout
bezout-lead = A resposta como uma soma dos dois números, cada um tomado um número inteiro de vezes:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = Com um 0 não há divisão para percorrer de volta: a resposta, { $larger }, é { $larger } tomado uma vez, e o 0 pode ser multiplicado por qualquer número; aqui, por 0.
bezout-equal = { $smaller } divide a si mesmo; então a resposta é { $smaller }: o segundo número tomado uma vez, e o primeiro nenhuma vez.
bezout-one-division = { $smaller } divide { $larger }; então a resposta é { $smaller } tomado uma vez, e { $larger } nenhuma vez.
bezout-rows = Cada linha troca um resto pela divisão que o deixou, voltando da última divisão com resto até sobrarem só { $one } e { $other }.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } é { $minus }·{ $magnitude }; então o fator dele tem o sinal trocado: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] O primeiro número, { $number }, é { $minus }·{ $magnitude }; então o fator dele tem o sinal trocado: { $product } = { $magnitude }·{ $other }.
       *[second] O segundo número, { $number }, é { $minus }·{ $magnitude }; então o fator dele tem o sinal trocado: { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Como calcular
bezout-back = Voltando pelas divisões
bezout-table = Pela tabela (s e t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = os restos: as duas primeiras linhas têm os próprios { $larger } e { $smaller }; cada linha seguinte tem o resto da divisão do r de duas linhas acima pelo r da linha logo acima.
table-q = o quociente dessa divisão: quantas vezes o r da linha logo acima cabe no r de duas linhas acima.
table-s = quantas vezes { $larger } é tomado no resto da linha: 1, depois 0, e depois cada s é o s de duas linhas acima menos q vezes o s logo acima.
table-t = quantas vezes { $smaller } é tomado, calculado como o s, a partir de 0 e 1: em toda linha, r = s·{ $larger } + t·{ $smaller }.
table-zero = Com um 0 não há divisão: a primeira linha, { $row }, já é a resposta.
table-answer = A última linha com resto diferente de 0 tem a resposta, { $result }, e o s e o t dela: { $row }.
table-sign = A tabela trabalha com { $magnitude }, o valor absoluto de { $number }; como { $number } é { $minus }·{ $magnitude }, o fator dele é o da tabela com o sinal trocado: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = A tabela estendida
section-inverses = Inversos modulares
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } e { $second } são primos entre si; então cada um tem um inverso módulo o valor absoluto do outro: um número que, multiplicado por ele, dá 1 a mais que um múltiplo do módulo.
inverse-mod-0 = Módulo 0, ≡ quer dizer igual; então o inverso é o número inteiro x com { $factor }·x = 1: o próprio { $number }.
inverse-mod-1 = Módulo 1, todo número inteiro é ≡ 0, inclusive o 1; então 0 … m−1 só tem o 0, e { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }); então os dois têm o mesmo inverso.
inverse-found = A identidade de Bézout dá { $product }, que é 1 a mais que um múltiplo de { $modulus }.
inverse-found-moved = A identidade de Bézout dá { $product }, que é 1 a mais que um múltiplo de { $modulus }; { $inverse } = { $step } vale o mesmo módulo { $modulus } e está em 0 … { $top }.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Verificação: { $check }.
inverse-top = { $modulus }, o valor absoluto de −2147483648, é 2³¹, um a mais que o maior número que o gcd lê: aqui, um módulo como qualquer outro.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = Nenhum dos dois tem inverso módulo o outro: módulo 0, ≡ quer dizer igual, e { $factor }·x nunca é 1; módulo { $divisor }, 0·x é sempre 0, nunca 1 a mais que um múltiplo de { $divisor }.
inverse-none = Nenhum dos dois tem inverso módulo o outro: { $a }·x + { $b }·y é sempre um múltiplo de { $divisor }, o máximo divisor comum deles; então { $a }·x nunca é 1 a mais que um múltiplo de { $second }, nem { $b }·y de { $first }.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } tem um espaço entre os algarismos: um número inteiro se escreve com os algarismos juntos.
whole-number-point = { $quoted } tem um ponto: um número inteiro se escreve só com algarismos.
whole-number-not = { $quoted } não é um número inteiro escrito com algarismos.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = Resolvendo a·x + b·y = c
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, o sinal de c
equation-c-bound = Um número inteiro de até { $digits } algarismos.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } Para o c, digite algarismos, com um sinal de menos na frente se ele for negativo, como 12 ou −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = O c pode ter no máximo { $digits } algarismos; este tem { $typed }, e as soluções ficariam longas demais para ler.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } não tem solução em números inteiros: { $termA } e { $termB } são múltiplos de { $divisor }, e a soma deles também é, mas { $c } não é.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor } divide { $c }; então o x = { $x } e o y = { $y } de Bézout, cada um multiplicado por { $c }/{ $divisor } = { $times }, dão uma solução.
equation-every = Todas as soluções, para qualquer número inteiro k: x e y mudam em passos que se anulam, { $cancel } = 0, e nenhum outro passo faz isso.
section-lcm = O mínimo múltiplo comum
section-primes = Pela decomposição em fatores primos
section-chain = Mais de dois números
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0 é o único múltiplo de 0; então ele é o único múltiplo comum de 0 e { $other }, e o menor.
lcm-why = { $product } é um múltiplo comum de { $first } e { $second }; dividido pelo máximo divisor comum deles, { $divisor }, ele dá o mínimo.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 não tem decomposição em fatores primos: todo número divide 0
primes-one = 1 não tem fatores primos: o produto vazio é 1
primes-prime = { $number } é primo
primes-signs = Os sinais não mudam a resposta; por isso, as decomposições são dos valores absolutos, { $first } e { $second }.
primes-with-zero = Como todo número divide 0, a resposta é o outro valor absoluto, { $result }.
primes-none-shared = { $first } e { $second } não têm nenhum fator primo em comum; então a resposta é o produto vazio, 1.
primes-shared = Os primos que os dois têm, cada um com o menor dos seus dois expoentes, multiplicados dão a resposta: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, e o mesmo vale para o mmc: o gcd responde a cada par, digitado na linha dele.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Números:{ " " }
chain-go = Calcular
chain-bound = De dois a { $most } números inteiros separados por vírgulas, cada um de { $min } a { $max }.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } está fora do intervalo dos números que o gcd aceita, de { $min } a { $max }; então não dá para perguntar isso ao gcd.
chain-too-few = Digite dois números ou mais, separados por vírgulas.
chain-too-many = Digite no máximo { $most } números.
chain-all-zero = Todos os números aqui são 0, e todo número inteiro divide 0; então não existe máximo divisor comum (e 0,0 encerra o gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = O gcd está respondendo aos pares da cadeia.
chain-summary = { $gcd } e { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: a página digitou { $typed } na linha do gcd, e o gcd mostrou { $line }.
        [signed] { $pair } = { $result }: { $number } é um a mais do que o gcd aceita; então a página digitou { $typed }, já que −2147483648 tem o mesmo valor absoluto e os sinais não mudam o máximo divisor comum. O gcd mostrou { $line }.
        [again] { $pair } = { $result }: o gcd já mostrou { $line } mais acima.
        [page] { $pair } = { $result }: { $number } passa dos 32 bits dos números que o gcd aceita; então a própria página calculou este, com as mesmas divisões.
       *[zeros] { $pair }: a página não digitou 0,0, que encerra o gcd. Todo número divide 0; então a cadeia continua com 0.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: 0 é o único múltiplo de 0.
chain-by-page = Os máximos divisores comuns do mmc que passam dos 32 bits do gcd foram calculados pela própria página; o gcd respondeu a todos os outros pares.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = O gcd não deu resposta para { $typed }; então a cadeia para aí, e o registro diz por quê. Calcule de novo quando o gcd voltar a rodar.
chain-other-answer = A resposta seguinte do gcd foi { $line }, e não uma resposta para { $typed }, porque ele já tinha parte de um par; então a cadeia para aí. Termine esse par na linha do gcd e depois calcule de novo.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = Letra maior
    .title = Alt+L

## Practice: the tally of pairs worked out on this device.

tally-none = Nenhum par resolvido ainda neste aparelho.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
        [one] Resolvidos sem ajuda neste aparelho: { $alone } de { $worked-digits } par.
        [many] Resolvidos sem ajuda neste aparelho: { $alone } de { $worked-digits } pares.
       *[other] Resolvidos sem ajuda neste aparelho: { $alone } de { $worked-digits } pares.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Passo a passo
# Lets a learner work out the answer's parts and checks each.
modes-try = Tente você

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Passo a passo
walk-back = ← Voltar
    .aria-label = Voltar um passo
walk-next = Avançar →
    .aria-label = Avançar um passo
walk-leave = Sair
    .aria-label = Sair do passo a passo
# $step is the step shown, $steps how many the walk has.
walk-count = Passo { $step } de { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabe { $quotient } quadrado de lado { $divisor }, e sobra uma faixa de largura { $remainder }.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabe { $quotient } quadrado de lado { $divisor }, e sobra uma faixa de largura { $remainder }; na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }; na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: cabem { $quotient } quadrados de lado { $divisor }, e sobra uma faixa de largura { $remainder }; na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrado de lado { $divisor } preenche exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [one] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrado de lado { $divisor } preenche exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta. Na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
        [many] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta. Na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
       *[other] Divisão { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } quadrados de lado { $divisor } preenchem exatamente o que sobrou; então o último divisor, { $divisor }, é a resposta. Na tabela, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } e t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, então { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Voltando, linha { $row } de { $rows }: { $dividend } = { $quotient } × { $divisor } + 0 não deixa resto; então { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Voltando, linha { $row } de { $rows }: a divisão { $division }, { $dividend } = { $quotient } × { $divisor } + { $remainder }, reescrita para isolar o resto: { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Voltando, linha { $row } de { $rows }: troque { $remainder } por { $dividend } − { $quotient }·{ $divisor }, da divisão { $division }: { $gcd } = { $sum }, e sobram só os dois números do par.
       *[before] Voltando, linha { $row } de { $rows }: troque { $remainder } por { $dividend } − { $quotient }·{ $divisor }, da divisão { $division }: { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = Então a resposta é { $gcd }, como o gcd mostrou; e, na ordem e com os sinais do próprio par, { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = Com um 0 não há divisão: todo número inteiro divide 0; então a resposta é { $gcd }, e { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = Tente você
# The heading over the choice of the part of the answer to try.
try-legend = O que você quer tentar
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Conferir
try-show = Mostrar este passo
try-none = Não há solução
# Once the divisions are done: go on to the working back, or end the try.
try-choose = As divisões estão prontas. Volte por elas até a identidade de Bézout ou termine aqui.
try-go-on = Voltar até a identidade de Bézout
try-finish = Terminar
# Under the try: start the same part afresh, or leave Try it.
try-again = Tentar de novo
try-leave = Sair
    .aria-label = Sair do modo Tente você
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] As contas mostradas
       *[yours] As suas contas
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (mostrado)
try-done-after =
    { $tries ->
        [one] { $step } (depois de { $tries } tentativa errada)
        [many] { $step } (depois de { $tries } tentativas erradas)
       *[other] { $step } (depois de { $tries } tentativas erradas)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Pronto: as contas, ao lado da resposta que o gcd mostrou.
       *[yours] Pronto: as suas contas, ao lado da resposta que o gcd mostrou.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = O gcd mostrou: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = quociente da divisão { $division }
    .enter = Digite o quociente.
try-field-remainder = resto da divisão { $division }
    .enter = Digite o resto.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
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
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $column } na linha { $row }
    .sign = +/−, o sinal do { $column } na linha { $row }
    .enter = Digite o { $column }.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } em { $equation }
    .sign = +/−, o sinal do { $unknown } em { $equation }
    .enter = Digite o { $unknown }.
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = passo de { $unknown } em todas as soluções
    .sign = +/−, o sinal do passo de { $unknown } em todas as soluções
    .enter = Digite o passo de { $unknown }.
# The inverse of $number modulo $modulus.
try-field-inverse = inverso de { $number } módulo { $modulus }
    .enter = Digite o inverso de { $number } módulo { $modulus }.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
# (pt-BR: a "escada" do inglês é o dispositivo prático da decomposição, com
# a barra vertical; cada "rung" é uma linha dele.)
try-field-prime = fator primo de { $number }, linha { $rung } da decomposição { $ladder }
    .enter = Digite o fator primo de { $number }.
try-field-other = outro fator de { $number }, linha { $rung } da decomposição { $ladder }
    .enter = Digite o outro fator de { $number }.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = máximo divisor comum de { $a } e { $b }
    .enter = Digite o máximo divisor comum.
try-field-lcm = mínimo múltiplo comum de { $a } e { $b }
    .enter = Digite o mínimo múltiplo comum.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = As divisões
try-part-table = A tabela
try-part-inverse = Os inversos
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Fatores primos e o mmc
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = O passo: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] Divisão { $index }: divida o número maior, { $dividend }, pelo menor, { $divisor }.
       *[later] Divisão { $index }: divida { $dividend } por { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = Certo: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = Certo: { $division }, e o resto 0 encerra as divisões: o último divisor, { $divisor }, é a resposta.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] Dica: divida o número maior, { $dividend }, pelo menor, { $divisor }: o quociente é quantas vezes inteiras { $divisor } cabe em { $dividend }.
       *[later] Dica: divida { $dividend }, o divisor anterior, por { $divisor }, o resto anterior: o quociente é quantas vezes inteiras { $divisor } cabe em { $dividend }.
    }
try-division-hint-rule = Dica: o quociente é o maior número inteiro cujo produto por { $divisor } não passa de { $dividend }, e o resto é o que sobra de { $dividend } depois de tirar esse produto: no mínimo 0 e menor que { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Voltando: escreva { $gcd } com { $a } e { $b }, cada um tomado um número inteiro de vezes.
# The first row: that division turned round.
try-back-ask-first = Voltando, linha 1: reescreva { $division } para isolar o resto e obter { $gcd }.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Voltando, linha { $row }: troque { $remainder } por { $put }.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = Certo: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, e não { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = Dica: { $division } não deixa resto; então { $gcd }, a resposta, é um dos dois números.
try-back-hint-only-rule = Dica: { $gcd } é { $gcd } tomado uma vez; o outro número pode ser tomado zero vezes.
try-back-hint-first-where = Dica: { $gcd } é o resto da divisão { $step }, { $division }.
try-back-hint-first-rule = Dica: quando você reescreve uma divisão para isolar o resto, o resto fica igual ao dividendo tomado uma vez, menos o quociente vezes o divisor; escreva isso com um fator para cada um dos dois números.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = Dica: o { $remainder } da linha de cima é o resto da divisão { $step }, { $division }.
try-back-hint-put-rule = Dica: reescreva essa divisão para escrever { $remainder } com { $dividend } e { $divisor }, coloque isso no lugar do { $remainder } da linha de cima e depois junte os termos de cada número.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = Não há divisão para fazer: todo número inteiro divide 0; então a resposta é { $gcd }, e o gcd mostrou { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] O último divisor, { $divisor }, é a resposta que o gcd mostrou.
       *[yours] O seu último divisor, { $divisor }, é a resposta que o gcd mostrou.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] O último divisor, { $divisor }, não é o { $printed } que o gcd mostrou.
       *[yours] O seu último divisor, { $divisor }, não é o { $printed } que o gcd mostrou.
    }
# Where the try ended before its last division: $done of $count were done.
# (pt-BR: o seletor em $done só concorda o verbo: "1 foi feita", "2 foram feitas".)
try-divisions-closing-some =
    { $done ->
        [0] Das { $count } divisões, nenhuma foi feita; o gcd mostrou { $printed }.
        [one] Das { $count } divisões, { $done } foi feita; o gcd mostrou { $printed }.
        [many] Das { $count } divisões, { $done } foram feitas; o gcd mostrou { $printed }.
       *[other] Das { $count } divisões, { $done } foram feitas; o gcd mostrou { $printed }.
    }
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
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
        [table] Sobre q e r: { $quotient } × { $divisor } = { $product }, que é maior que { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, que é maior que { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] Sobre q e r: { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, e não { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, e não { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] Sobre q e r: { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, mas { $remainder } não é menor que { $divisor }.
       *[division] { $quotient } × { $divisor } = { $product }, e { $product } + { $remainder } = { $made }, mas { $remainder } não é menor que { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = Linha { $row }: as linhas de cima têm { $before } e depois { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = { $sum } também, mas o s e o t de uma linha vêm das duas linhas de cima dela, como o r.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = Em toda linha, r = s·{ $a } + t·{ $b }, e aqui { $sum }, e não { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = Certo: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = Certo: { $entries }, e o resto 0 encerra a tabela: a linha de cima tem a resposta, com o s e o t dela.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = Dica: divida { $dividend } por { $divisor }: o q é quantas vezes inteiras { $divisor } cabe em { $dividend }; o s e o t vêm das duas linhas de cima, como o r.
try-table-hint-rule = Dica: o q é o maior número inteiro cujo produto por { $divisor } não passa de { $dividend }, e o r é o que sobra de { $dividend } depois de tirar esse produto: no mínimo 0 e menor que { $divisor }. Cada um dos r, s e t é o de duas linhas acima menos q vezes o da linha logo acima.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = Com um 0 não há divisão: a primeira linha, { $row }, tem a resposta, e o gcd mostrou { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] A última linha com resto diferente de 0 tem { $r }, a resposta que o gcd mostrou, com { $s } e { $t }.
       *[yours] A sua última linha com resto diferente de 0 tem { $r }, a resposta que o gcd mostrou, com { $s } e { $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] A última linha com resto diferente de 0 tem { $r }, com { $s } e { $t }, mas o gcd mostrou { $printed }.
       *[yours] A sua última linha com resto diferente de 0 tem { $r }, com { $s } e { $t }, mas o gcd mostrou { $printed }.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = Na ordem e com os sinais do próprio par: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = Inverso { $index }: encontre o x de 0 a { $top } para o qual { $factor }·x é 1 a mais que um múltiplo de { $modulus }.
# $left is what the product leaves over.
try-inverse-not-one = { $product }, que deixa resto { $left }, e não 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }; então { $x } também é um inverso, mas o que se pede está entre 0 e { $top }.
try-inverse-right = Certo: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = Dica: veja a identidade de Bézout de { $number } e { $modulus }, voltando pelas divisões ou pela tabela.
try-inverse-hint-rule = Dica: a identidade de Bézout dá números inteiros x e y com { $factor }·x + { $modulus }·y = 1; então { $factor }·x é 1 a mais que um múltiplo de { $modulus }. Leve esse x para 0 … { $top } somando ou subtraindo { $modulus }.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = O gcd mostrou { $gcd }: os dois números são primos entre si; então cada um tem um inverso módulo o valor absoluto do outro.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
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
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = não existem números inteiros x e y com { $sum } = { $c }: o máximo divisor comum de { $a } e { $b } não divide { $c }
try-equation-right = Certo: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, e não { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = Existem, sim: o máximo divisor comum de { $a } e { $b } divide { $c }.
try-equation-right-none = Certo: não existem. Todo valor de { $sum } é múltiplo do máximo divisor comum de { $a } e { $b }, e { $c } não é.
try-equation-hint-where = Dica: olhe o máximo divisor comum de { $a } e { $b } e a identidade de Bézout para eles, voltando pelas divisões ou pela tabela.
try-equation-hint-rule = Dica: todo valor de { $sum } é múltiplo do máximo divisor comum de { $a } e { $b }, e a identidade de Bézout dá esse divisor exatamente uma vez. Então, quando esse divisor divide { $c }, o x e o y de Bézout, multiplicados pelo número de vezes que o divisor cabe em { $c }, formam uma solução; quando não divide, não há solução.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Todas as soluções: a partir de x = { $x } e y = { $y }, dê os passos em x e em y, para qualquer número inteiro k, que levam a todas as outras soluções e a nenhum outro par.
try-every-not-zero = { $put } = { $made }, e não 0: cada passo mudaria a soma em { $made }.
try-every-zero-steps = { $put } = { $made }, mas com passos de 0, o x e o y nunca mudam.
try-every-smaller = { $put } = { $made }; então esses passos mantêm a soma, mas passos menores também mantêm: as soluções entre eles ficam de fora.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = Certo: todas as soluções são { $every }, para qualquer número inteiro k.
try-every-hint-where = Dica: um passo em x e um passo em y, dados juntos, precisam deixar { $sum } como estava.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = Dica: passos que se anulam dão { $factorA }·(passo de x) + { $factorB }·(passo de y) = 0: divida { $a } e { $b } pelo máximo divisor comum deles, troque os dois de lugar e troque o sinal de um deles.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = O gcd mostrou { $printed }, que não divide { $c }; então não há soluções.
try-equation-closing-none-said =
    { $whose ->
        [shown] Não há nenhuma, como diz o passo mostrado.
       *[yours] Não há nenhuma, como você disse.
    }
try-equation-closing-some = O gcd mostrou { $printed }, que divide { $c }; então há soluções.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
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

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
# (pt-BR: a "ladder" é a decomposição pelo dispositivo prático, e cada
# "rung" é uma linha dela, como em try-field-prime.)
try-rung-ask-first =
    { $negative ->
        [yes] A decomposição de { $magnitude }, o valor absoluto de { $signed }: em cada linha, escreva o que sobrou como um número primo vezes outro número inteiro, até sobrar 1. Linha 1: { $number }.
       *[no] A decomposição de { $magnitude }: em cada linha, escreva o que sobrou como um número primo vezes outro número inteiro, até sobrar 1. Linha 1: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = A decomposição de { $magnitude }, linha { $rung }: { $number }.
try-rung-not-prime = { $prime } não é primo: um número primo é um número inteiro maior que 1 cujos únicos divisores são 1 e ele mesmo.
try-rung-not-factor = { $prime } não é fator de { $number }: { $number } ÷ { $prime } não dá um número inteiro.
try-rung-divides-not-prime = { $prime } divide { $number }, mas { $prime } não é primo: ele tem um divisor diferente de 1 e dele mesmo.
try-rung-not-product = { $prime } × { $other } = { $product }, e não { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = Certo: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = Certo: { $rungWritten }, e o 1 encerra a decomposição: { $magnitude } = { $factors }.
try-rung-hint-where = Dica: tente dividir { $number } por cada número primo, um de cada vez, começando pelo menor.
try-rung-hint-rule = Dica: o primeiro primo que divide { $number } sem deixar resto é um fator primo, e o outro fator é { $number } dividido por ele. Se nenhum primo até a raiz quadrada de { $number } divide esse número, { $number } é primo, e o outro fator é 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = O máximo divisor comum de { $a } e { $b }, a partir das duas decomposições.
try-end-ask-lcm = O mínimo múltiplo comum de { $a } e { $b }, a partir das duas decomposições.
try-end-not-positive-gcd = { $value } não é positivo, e o máximo divisor comum de { $a } e { $b } é.
try-end-not-positive-lcm = { $value } não é positivo, e o mínimo múltiplo comum de { $a } e { $b } é.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } não é fator de { $number }: { $number } ÷ { $value } não dá um número inteiro.
try-end-not-multiple = { $value } não é múltiplo de { $number }: { $value } ÷ { $number } não dá um número inteiro.
try-end-not-greatest = { $value } divide { $a } e { $b }, mas não é o maior: ele deixa de fora um primo que as duas decomposições têm, ou usa um primo menos vezes do que ele aparece nas duas decomposições.
try-end-not-least = { $value } é múltiplo de { $a } e de { $b }, mas não é o menor: ele usa um primo mais vezes do que ele aparece em qualquer uma das decomposições, ou um primo que não está em nenhuma delas.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = Certo: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = Certo: { $endWritten } = { $factors }.
try-end-hint-gcd-where = Dica: procure os primos que estão nas duas decomposições.
try-end-hint-gcd-rule = Dica: pegue cada primo que está nas duas decomposições, tantas vezes quanto ele aparece na decomposição que o tem menos vezes, e multiplique todos; se nenhum primo está nas duas, a resposta é 1.
try-end-hint-lcm-where = Dica: olhe todos os primos que estão em pelo menos uma das decomposições.
try-end-hint-lcm-rule = Dica: pegue cada primo que está em alguma das decomposições, tantas vezes quanto ele aparece na decomposição que o tem mais vezes, e multiplique todos.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1 não tem fatores primos; então a decomposição dele não tem linhas.
# $done of the ladder's $rungs rungs were done.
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
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] O mínimo múltiplo comum, { $value }; pela resposta do gcd, { $a } × { $b } / { $printed } = { $made }.
       *[yours] O seu mínimo múltiplo comum, { $value }; pela resposta do gcd, { $a } × { $b } / { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Prática
# Over the levels' buttons.
practice-levels = Nível
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] Poucas divisões
        [more] Algumas divisões
       *[most] Muitas divisões
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } ({ $least } a { $most }), com negativos e zeros
        [signs] { $name } ({ $least } a { $most }), com negativos
       *[none] { $name } ({ $least } a { $most })
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } O botão { practice-next } dá um par do nível escolhido.
# Why a link gives no pairs.
practice-link-damaged = O link está danificado; então não dá nenhum par.
practice-link-empty = O link não tem nenhum par para praticar.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = O link não dá nenhum par: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } não é um par de números inteiros separados por uma vírgula, como 12,18.
practice-pair-past = { $quoted } tem um número fora do que o gcd lê, de { $min } a { $max }.
practice-pair-zeros = 0,0 não tem máximo divisor comum: ele encerra a entrada do gcd.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [one] Uma parte do link ficou de fora: { $wrong }
        [many] { $count } partes do link ficaram de fora; a primeira: { $wrong }
       *[other] { $count } partes do link ficaram de fora; a primeira: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [one] O link traz mais de { $most } pares; então o último ficou de fora.
        [many] O link traz mais de { $most } pares; então os { $count } últimos ficaram de fora.
       *[other] O link traz mais de { $most } pares; então os { $count } últimos ficaram de fora.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] Um par com poucas divisões:
        [more] Um par com algumas divisões:
       *[most] Um par com muitas divisões:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] Esse foi o último par do link. Um par com poucas divisões:
        [more] Esse foi o último par do link. Um par com algumas divisões:
       *[most] Esse foi o último par do link. Um par com muitas divisões:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Par { $index } dos { $count } do link:
# $pair is the pair, as pair-asked writes it.
practice-work-out = Calcule { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = Um dos números é 0. Quanto é { $pair }?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = máximo divisor comum
    .enter = Digite o máximo divisor comum.
practice-zero-show = Mostrar a resposta
practice-zero-not-whole = Isso não é um número inteiro.
practice-zero-right = Certo: todo número inteiro divide 0; então { $pair } = { $value }, o maior divisor de { $other }.
practice-zero-not-positive = O máximo divisor comum é sempre pelo menos 1.
practice-zero-not-divisor = { $value } não divide { $other }.
practice-zero-not-greatest = { $value } divide 0 e { $other }, mas não é o maior número que divide os dois.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = Dica: veja quais números inteiros dividem 0.
practice-zero-hint-rule = Dica: 0 = 0 { panel-times } n para todo número inteiro n; então todo número inteiro divide 0, e os divisores comuns de 0 e { $other } são os divisores de { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = A resposta: todo número inteiro divide 0; então { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = O gcd não deu resposta para esse par: o registro diz por quê.
practice-printed = O gcd mostrou: <code>{ $answer }</code>
practice-next = Próximo par
practice-leave = Sair da prática
# The button that sets the tally, beside it, back to none.
practice-reset = Zerar
    .aria-label = Zerar a contagem

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = Para o professor: um link com os seus pares
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Pares na ordem em que devem ser resolvidos, como 12,18; 270,192
practice-copy = Copiar o link de prática
practice-show-code = Mostrar como código QR
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Digite os pares, como 12,18; 270,192.
practice-pairs-too-many = Um link leva no máximo { $most } pares; estes são { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [one] Link copiado para praticar este par:{ " " }
        [many] Link copiado para praticar estes { $count } pares, nesta ordem:{ " " }
       *[other] Link copiado para praticar estes { $count } pares, nesta ordem:{ " " }
    }
practice-to-copy =
    { $count ->
        [one] Um link para praticar este par, para você copiar daqui:{ " " }
        [many] Um link para praticar estes { $count } pares, nesta ordem, para você copiar daqui:{ " " }
       *[other] Um link para praticar estes { $count } pares, nesta ordem, para você copiar daqui:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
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
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Link do resultado copiado.
link-result-not-copied = Não foi possível copiar o link do resultado: selecione o link aqui e copie.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = O seu resultado: leia o código para ver o resultado como tabela
    .aria-label = Código QR do link do seu resultado

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = O resultado de um aluno
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
        [one] { $count-digits } par no total. Sem ajuda: { $alone }; com ajuda: { $helped }; não terminados: { $unfinished }.
        [many] { $count-digits } pares no total. Sem ajuda: { $alone }; com ajuda: { $helped }; não terminados: { $unfinished }.
       *[other] { $count-digits } pares no total. Sem ajuda: { $alone }; com ajuda: { $helped }; não terminados: { $unfinished }.
    }
result-caption = Cada par do link, em ordem, e como foi resolvido
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Par
result-result = Resultado
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Sem ajuda
        [helped] Com ajuda
       *[unfinished] Não terminado
    }
# Under the table: what the link's check characters are worth.
result-honesty = O link só detecta se foi cortado ou digitado com erro. Ele não é uma prova: qualquer pessoa pode alterar um resultado de propósito e calcular de novo os caracteres de verificação.
result-close = Fechar o resultado
# In place of the table, for a link that cannot be read.
result-damaged = Este link de resultado está cortado ou foi digitado com erro; então ele não mostra nenhum resultado. Peça o link de novo.
result-no-result = Este link de resultado não dá nenhum resultado: um par está sem resultado.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = Este link de resultado não dá nenhum resultado: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Fechar
# Said in place of the code, beside the button that asked for it.
qr-failed = Não foi possível carregar o código QR. Verifique a conexão e tente de novo.
qr-too-long = Este link é longo demais para um código QR. Copie o link em vez disso.
