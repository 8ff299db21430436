# Las palabras de la página en español, traducidas de en.ftl, en su mismo
# orden. Los comentarios de en.ftl siguen en inglés, para leer los dos
# archivos uno al lado del otro.
#
# Términos, los mismos en todo el archivo:
# - máximo común divisor (MCD) y mínimo común múltiplo (mcm); gcd es el
#   nombre del programa, y lo que escribe gcd (“GCD(a,b) = g”) no se traduce;
# - la división con resto: dividendo = cociente × divisor + resto; el signo
#   de multiplicar es ×, y · en las sumas de la tabla (1·270 + (−1)·192);
# - la identidad de Bézout; el algoritmo de Euclides extendido y su tabla;
# - se trata al alumno de tú (escribe, pulsa, toca), como los libros de texto;
# - las comillas son “ ”, las que pone la página al citar lo que se escribió;
# - la tecla Intro se nombra Enter, como en los teclados de Latinoamérica y
#   como se dice también en España; las combinaciones se escriben con +, como
#   en los programas en español: Ctrl+D, Alt+↑, Alt+L.
#
# Keep as they are in every language: gcd (the program's name), gcd's own
# output (its prompt, "GCD(a,b) = g" and " (relatively prime)"), the numbers
# handed in as { $variables } (gcd's own digits), and the markup <kbd>...</kbd>,
# <code>...</code> and <a>...</a>, whose text may be translated but whose
# tags stay.
#
# A key's name (Ctrl-D, Enter, Tab, Up, Alt-L) is written as the language's
# keyboards label the key: German Strg+D and Eingabe, French Entrée, an arrow
# ↑ where keyboards show one. The key itself stays the same in every language.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: calculadora del máximo común divisor
description =
    .content = Calcula el máximo común divisor de dos números enteros y mira el algoritmo de Euclides paso a paso. Funciona en tu navegador: no se envía nada a ningún sitio.
# The words after "gcd" in the page's heading.
subtitle = máximo común divisor
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Idioma
# Shown where the browser has no WebAssembly.
needs = Esta página ejecuta gcd en el navegador, y para eso necesita WebAssembly, que este navegador no tiene o tiene desactivado.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = Esta página se abrió como archivo, y los navegadores no dejan que una página así cargue gcd. Pon en marcha un servidor local en su carpeta y ábrela desde ahí, por ejemplo con Python:
from-disk-open = y luego abre <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = Cargando gcd…
    .data-status = gcd no pudo arrancar: { $file } no se cargó ({ $status }). Pulsa Empezar de nuevo para volver a intentarlo.
    .data-connection = gcd no pudo arrancar: { $file } no se cargó (falló la conexión). Pulsa Empezar de nuevo para volver a intentarlo.
    .data-unknown = gcd no pudo arrancar: uno de sus archivos no se cargó. Pulsa Empezar de nuevo para volver a intentarlo.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = Lo que ha escrito gcd
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Escribe dos números enteros, o dos ceros para terminar (separados por una coma)
# Tab is a key's name, as the language's keyboards label it.
line-hint = Los pasos de cada respuesta están debajo de la consola; con Tab llegas a ellos.
# The buttons under the console.
to-steps = Ver los pasos
end-input = Terminar la entrada
start-again = Empezar de nuevo
new-pair = Otro par
two-boxes = Dos casillas

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } y { $second }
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
formula-gcd = MCD({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = MCD({ $first }, { $second })
formula-lcm = mcm({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = Los pasos de Euclides
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = Aquí aparecen los pasos de la última respuesta.
    .data-status = No se pueden mostrar los pasos: { $file } no se cargó ({ $status }). Se volverá a intentar con la próxima respuesta.
    .data-connection = No se pueden mostrar los pasos: { $file } no se cargó (falló la conexión). Se volverá a intentar con la próxima respuesta.
    .data-other = No se pueden mostrar los pasos: { $failure }. Se volverá a intentar con la próxima respuesta.
copy-link = Copiar enlace
print = Imprimir

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = Escribe dos números enteros separados por una coma, como <kbd>12,18</kbd>, y pulsa <kbd>Enter</kbd> (en el móvil, la tecla de enviar del teclado); <kbd>0,0</kbd> termina. gcd funciona dentro de esta página: no se envía nada a ningún sitio.
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = Las flechas <kbd>↑</kbd> y <kbd>↓</kbd> recuperan líneas anteriores, <kbd>Ctrl+U</kbd> borra la línea, <kbd>Ctrl+D</kbd> en una línea vacía termina la entrada y <kbd>Ctrl+C</kbd> detiene gcd si no hay texto seleccionado. Haz clic en una respuesta, o pulsa <kbd>Alt+↑</kbd> y <kbd>Alt+↓</kbd>, para ver sus pasos; con <kbd>Tab</kbd> desde la línea llegas a ellos.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = Terminar la entrada envía lo que has escrito y termina la entrada; Empezar de nuevo empieza una sesión nueva. Toca una respuesta para ver sus pasos, o Ver los pasos para ir a ellos.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: máximo común divisor
    .description = El máximo común divisor de pares de números enteros, calculado con el algoritmo de Euclides, sin conexión, en el navegador.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd tiene “{ $text }” y espera las cifras que van detrás.
        [first-digits] Por ahora, gcd tiene { $text }. Ctrl+D envió la línea sin terminarla, así que gcd espera a ver si vienen más cifras: escribe una coma y el segundo número, y luego pulsa Enter.
        [after-first] gcd tiene { $first } y espera a ver si viene una coma.
        [after-comma] gcd tiene { $first } y la coma, y espera el segundo número.
        [second-sign] gcd tiene { $first }, la coma y “{ $text }”, y espera las cifras que van detrás.
        [second-digits] Por ahora, gcd tiene { $first }, la coma y { $text }. Ctrl+D envió la línea sin terminarla, así que gcd espera a ver si vienen más cifras: pulsa Enter para terminar la línea.
       *[blank] gcd ignora las líneas vacías y no vuelve a mostrar su mensaje: sigue esperando dos números, como 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd espera más datos, en un punto de su lectura que esta página no sabe explicar.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd terminó de una forma que esta página no sabe explicar.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [one] La línea { $from } del enlace, { $line }, no se escribió: gcd terminó en la línea { $last }, que leyó como 0,0.
        [many] Las líneas de la { $from } a la { $to } del enlace, a partir de { $line }, no se escribieron: gcd terminó en la línea { $last }, que leyó como 0,0.
       *[other] Las líneas de la { $from } a la { $to } del enlace, a partir de { $line }, no se escribieron: gcd terminó en la línea { $last }, que leyó como 0,0.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [one] La línea { $from } del enlace, { $line }, no se escribió: gcd terminó antes de llegar a ella.
        [many] Las líneas de la { $from } a la { $to } del enlace, a partir de { $line }, no se escribieron: gcd terminó antes de llegar a ellas.
       *[other] Las líneas de la { $from } a la { $to } del enlace, a partir de { $line }, no se escribieron: gcd terminó antes de llegar a ellas.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd terminó con el código de salida 0: todos los pares que leyó tenían sus dos números.
        [1] gcd terminó con el código de salida 1: falló la lectura de su entrada o la escritura de su salida.
        [2] gcd terminó con el código de salida 2: a algún par le faltaba un número o tenía uno demasiado grande.
        [130] gcd se detuvo con Ctrl+C.
       *[other] gcd terminó con el código de salida { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd no pudo funcionar: { $file } no se cargó ({ $status }).
run-failed-connection = gcd no pudo funcionar: { $file } no se cargó (falló la conexión).
run-failed-other = gcd no pudo funcionar: { $failure }.
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = Pulsa Enter o Empezar de nuevo para volver a ponerlo en marcha.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = No se escribieron las líneas del enlace: el enlace está dañado, así que no se escribió nada.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = No se escribieron las líneas del enlace: el enlace tiene más de { $limit } caracteres, así que no se escribió nada.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = El enlace indica como respuesta { $quoted }, que no es el número de ninguna respuesta (se cuentan desde 1), así que se muestra la última respuesta.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = El enlace indica la respuesta { $asked }, pero sus líneas no dieron ninguna respuesta.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [one] El enlace indica la respuesta { $asked }, pero sus líneas dieron una sola respuesta, así que se muestra esa.
        [many] El enlace indica la respuesta { $asked }, pero sus líneas dieron { $count-digits } respuestas, así que se muestra la última.
       *[other] El enlace indica la respuesta { $asked }, pero sus líneas dieron { $count-digits } respuestas, así que se muestra la última.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] Primer número
       *[second] Segundo número
    }
    .sign =
        { $which ->
            [first] +/−, el signo del primer número
           *[second] +/−, el signo del segundo número
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = Preguntar a gcd
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Escribe un número en cada casilla y luego pulsa Preguntar a gcd.

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [one] Se ha copiado un enlace que escribe la línea de esta sesión:{ " " }
                [many] Se ha copiado un enlace que escribe las { $total-digits } líneas de esta sesión:{ " " }
               *[other] Se ha copiado un enlace que escribe las { $total-digits } líneas de esta sesión:{ " " }
            }
        [none] Se ha copiado un enlace que no escribe ninguna línea de esta sesión, porque la primera no cabe en un enlace:{ " " }
       *[some] Se ha copiado un enlace que escribe las { $count } primeras de las { $total-digits } líneas de esta sesión, todas las que caben en un enlace:{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [one] Un enlace que escribe la línea de esta sesión, para que lo copies desde aquí:{ " " }
                [many] Un enlace que escribe las { $total-digits } líneas de esta sesión, para que lo copies desde aquí:{ " " }
               *[other] Un enlace que escribe las { $total-digits } líneas de esta sesión, para que lo copies desde aquí:{ " " }
            }
        [none] Un enlace que no escribe ninguna línea de esta sesión, porque la primera no cabe en un enlace, para que lo copies desde aquí:{ " " }
       *[some] Un enlace que escribe las { $count } primeras de las { $total-digits } líneas de esta sesión, todas las que caben en un enlace, para que lo copies desde aquí:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] Los pasos de GCD({ $first },{ $second }) = { $result }, la última respuesta:
       *[earlier] Los pasos de GCD({ $first },{ $second }) = { $result }, respuesta { $index } de { $count }:
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] Los pasos de GCD({ $first },{ $second }), la última respuesta:
       *[earlier] Los pasos de GCD({ $first },{ $second }), respuesta { $index } de { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [one] { $count-digits } respuesta más, anterior a estas, tiene nota: elígela para leer su nota.
        [many] Otras { $count-digits } respuestas anteriores a estas tienen nota: elige una para leer su nota.
       *[other] Otras { $count-digits } respuestas anteriores a estas tienen nota: elige una para leer su nota.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = Respuesta { $index }, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = La última respuesta:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [one] Una respuesta anterior a esta también tiene nota; el panel la muestra.
        [many] { $count-digits } respuestas anteriores a esta también tienen nota; el panel las muestra.
       *[other] { $count-digits } respuestas anteriores a esta también tienen nota; el panel las muestra.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = una línea vacía
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before } y luego { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
reading-character =
    { $name ->
        [blank] el espacio
        [tab] el tabulador
        [line-end] el fin de línea
        [vertical-tab] el tabulador vertical
        [form-feed] el salto de página
        [carriage-return] el retorno de carro
        [comma] la coma
        [code] el carácter U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] El espacio
            [tab] El tabulador
            [line-end] El fin de línea
            [vertical-tab] El tabulador vertical
            [form-feed] El salto de página
            [carriage-return] El retorno de carro
            [comma] La coma
            [code] El carácter U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = Has escrito { $lines }.
reading-from-lines = Esta respuesta sale de { $read }; la línea donde empieza es { $line }.
reading-from-line =
    { $part ->
        [rest] Esta respuesta sale de { $read }, lo que quedaba de la línea { $line }.
       *[part] Esta respuesta sale de { $read }, una parte de la línea { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcd leyó esta parte como un par normal.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } parece una cifra, pero gcd no lo leyó como una cifra, así que no encontró ningún número y conservó { $earlier ->
        [yes] { $first } y { $second } del par anterior
       *[no] { $first } y { $second } (al no haber par anterior, gcd parte de { $first })
    }.
reading-no-number =
    { $character } no es un número, así que gcd no encontró ningún número y conservó { $earlier ->
        [yes] { $first } y { $second } del par anterior
       *[no] { $first } y { $second } (al no haber par anterior, gcd parte de { $first })
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } sin ninguna cifra detrás no es un número, así que gcd no encontró ningún número y conservó { $first } y { $second } del par anterior; descartó el signo { $sign } y la entrada terminó.
               *[no] { $sign } sin ninguna cifra detrás no es un número, así que gcd no encontró ningún número y conservó { $first } y { $second } del par anterior; descartó el signo { $sign } y se saltó { $character }, que venía detrás.
            }
       *[no]
            { $ended ->
                [yes] { $sign } sin ninguna cifra detrás no es un número, así que gcd no encontró ningún número y conservó { $first } y { $second } (al no haber par anterior, gcd parte de { $first }); descartó el signo { $sign } y la entrada terminó.
               *[no] { $sign } sin ninguna cifra detrás no es un número, así que gcd no encontró ningún número y conservó { $first } y { $second } (al no haber par anterior, gcd parte de { $first }); descartó el signo { $sign } y se saltó { $character }, que venía detrás.
            }
    }
reading-no-comma-ended =
    La entrada terminó después de { $typed } sin ninguna coma, así que gcd leyó { $read } como primer número y conservó { $earlier ->
        [yes] { $second }, el segundo número del par anterior
       *[no] { $second } como segundo número (al no haber par anterior, gcd parte de { $second })
    }.
reading-no-comma =
    Justo después de { $typed }, gcd encontró { $character }, que no es una coma, y lo descartó, así que leyó { $read } como primer número y conservó { $earlier ->
        [yes] { $second }, el segundo número del par anterior
       *[no] { $second } como segundo número (al no haber par anterior, gcd parte de { $second })
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    Después de { $typed }, gcd ignoró { $over } y encontró { $character }, que no es una coma, y lo descartó, así que leyó { $read } como primer número y conservó { $earlier ->
        [yes] { $second }, el segundo número del par anterior
       *[no] { $second } como segundo número (al no haber par anterior, gcd parte de { $second })
    }.
reading-comma-ended =
    La entrada terminó después de la coma, así que gcd leyó { $read } como primer número y conservó { $earlier ->
        [yes] { $second }, el segundo número del par anterior
       *[no] { $second } como segundo número (al no haber par anterior, gcd parte de { $second })
    }.
reading-comma-no-number =
    Después de la coma viene { $character }, que no es un número, así que gcd leyó { $read } como primer número y conservó { $earlier ->
        [yes] { $second }, el segundo número del par anterior
       *[no] { $second } como segundo número (al no haber par anterior, gcd parte de { $second })
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] Después de la coma viene { $sign } sin ninguna cifra detrás, que no es un número, así que gcd leyó { $read } como primer número y conservó { $second }, el segundo número del par anterior; descartó el signo { $sign } y la entrada terminó.
               *[no] Después de la coma viene { $sign } sin ninguna cifra detrás, que no es un número, así que gcd leyó { $read } como primer número y conservó { $second }, el segundo número del par anterior; descartó el signo { $sign } y se saltó { $character }, que venía detrás.
            }
       *[no]
            { $ended ->
                [yes] Después de la coma viene { $sign } sin ninguna cifra detrás, que no es un número, así que gcd leyó { $read } como primer número y conservó { $second } como segundo número (al no haber par anterior, gcd parte de { $second }); descartó el signo { $sign } y la entrada terminó.
               *[no] Después de la coma viene { $sign } sin ninguna cifra detrás, que no es un número, así que gcd leyó { $read } como primer número y conservó { $second } como segundo número (al no haber par anterior, gcd parte de { $second }); descartó el signo { $sign } y se saltó { $character }, que venía detrás.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = La coma que va después de { $typed } es el carácter que gcd se salta después de cada par, así que lo que viene detrás empieza el par siguiente.
reading-skipped = Después de cada par que lee, gcd se salta un carácter, sea cual sea: aquí, { $character } después de { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } parece una cifra, pero gcd no lo leyó como una cifra.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } se sale del intervalo de { $min } a { $max }, así que gcd usó { $used }.
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = La línea anterior se envió con Ctrl+D, que no termina la línea, así que gcd siguió leyendo en la siguiente: para gcd, { $typed } es un solo número, { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [one] Para gcd, { $character } son { $bytes } byte, no un solo carácter: solo las letras sencillas (sin tildes ni ñ), las cifras y los signos básicos ocupan un byte cada uno.
        [many] Para gcd, { $character } son { $bytes } bytes, no un solo carácter: solo las letras sencillas (sin tildes ni ñ), las cifras y los signos básicos ocupan un byte cada uno.
       *[other] Para gcd, { $character } son { $bytes } bytes, no un solo carácter: solo las letras sencillas (sin tildes ni ñ), las cifras y los signos básicos ocupan un byte cada uno.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] gcd se salta los bytes de uno en uno; aquí, el primero de los { $bytes }.
        [2] gcd se salta los bytes de uno en uno; aquí, el segundo de los { $bytes }.
        [3] gcd se salta los bytes de uno en uno; aquí, el tercero de los { $bytes }.
       *[4] gcd se salta los bytes de uno en uno; aquí, el cuarto de los { $bytes }.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } es { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = Así que gcd tenía 0 y 0, y terminó, porque 0,0 lo hace terminar.
reading-zeros = Con un par de ceros, gcd termina.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = No llegó a leer { $text }.
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd leyó los números de esta respuesta de una forma que esta página no sabe explicar.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd lee un par como dos números con una coma entre ellos, así que quizá querías escribir { $quoted }.
panel-meant-type = Escribir { $line } en la línea de gcd
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = Calcular { $gcd } y { $lcm } en cadena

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
# La barra /, que leen igual en España (:) y en Latinoamérica (÷).
panel-divided = /

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = Los signos no cambian la respuesta, así que los cálculos usan los valores absolutos, { $larger } y { $smaller }.
euclid-zero = Todo número entero divide a 0, así que la respuesta es el valor absoluto del otro número, { $result }.
euclid-one-division = La primera división da resto 0: { $smaller } divide a { $larger }, así que la respuesta es { $result }.
euclid-last-remainder = Con el resto 0 terminan las divisiones; el último resto distinto de 0, { $result }, es la respuesta.
euclid-coprime-remainder = { $first } y { $second } son primos entre sí: su último resto distinto de 0 es 1, así que no tienen más divisor común que el 1.
euclid-coprime-divisor = { $first } y { $second } son primos entre sí: su máximo común divisor es 1, así que no tienen más divisor común que el 1.
# For a pair typed smaller first.
euclid-larger-first = Dividir el número menor entre el mayor da cociente 0 ({ $smaller } = 0 × { $larger } + { $smaller }) y deja el mismo par, pero al revés; por eso, empezar por el mayor, { $larger }, ahorra ese paso.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Por qué funciona y cuánto tarda
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = Todo número entero divide a 0 (0 es 0 veces cualquier número), así que los divisores comunes de { $larger } y 0 son justo los divisores de { $larger }, y el mayor de ellos es el propio { $larger }.
why-down = Todo número que divide a { $a } y a { $b } también divide a { $a } − { $q } × { $b } = { $r }: si cabe un número entero de veces en cada uno, también cabe en lo que queda de uno al quitarle el otro.
why-back = Y al revés: todo número que divide a { $b } y a { $r } también divide a { $q } × { $b } + { $r } = { $a }.
why-same = Así que { $a } y { $b } tienen exactamente los mismos divisores comunes que { $b } y { $r }, y el mismo máximo. Cada división lo conserva mientras los números se hacen más pequeños, hasta que el resto es 0: entonces el último divisor, { $result }, se divide a sí mismo y divide a 0, y ningún número mayor divide a { $result }, así que es la respuesta.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] Esta respuesta no necesitó ninguna división. Ningún par de los que lee gcd necesita más de { $most } divisiones, y tantas solo las necesitan { $slowest } y { $next } (con cualquier signo y en cualquier orden): dos números de Fibonacci seguidos, cada uno la suma de los dos anteriores (1, 1, 2, 3, 5, 8, 13, …).
        [one] Esta respuesta necesitó { $divisions } división. Ningún par de los que lee gcd necesita más de { $most } divisiones, y tantas solo las necesitan { $slowest } y { $next } (con cualquier signo y en cualquier orden): dos números de Fibonacci seguidos, cada uno la suma de los dos anteriores (1, 1, 2, 3, 5, 8, 13, …).
        [many] Esta respuesta necesitó { $divisions } divisiones. Ningún par de los que lee gcd necesita más de { $most } divisiones, y tantas solo las necesitan { $slowest } y { $next } (con cualquier signo y en cualquier orden): dos números de Fibonacci seguidos, cada uno la suma de los dos anteriores (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Esta respuesta necesitó { $divisions } divisiones. Ningún par de los que lee gcd necesita más de { $most } divisiones, y tantas solo las necesitan { $slowest } y { $next } (con cualquier signo y en cualquier orden): dos números de Fibonacci seguidos, cada uno la suma de los dos anteriores (1, 1, 2, 3, 5, 8, 13, …).
    }
# Sin ordinales con cifras: “el que ocupa el lugar n” vale para todo número.
lame-bound = Con ellos, todos los cocientes menos el último son 1, así que los números bajan lo más despacio posible. Lamé demostró que, si un par necesita n divisiones, con n igual a { $from } o más, su número mayor es por lo menos el número de Fibonacci que ocupa el lugar n + 2; y { $more } divisiones necesitarían el que ocupa el lugar { $index }, { $fibonacci }, que pasa de { $largest }, el mayor valor absoluto que lee gcd.
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair = Las { $divisions } divisiones de esta respuesta necesitan un número mayor que sea por lo menos el número de Fibonacci que ocupa el lugar { $index }, { $fibonacci }: su número mayor es { $larger }.
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] Con 1 división, los dos números son { $larger }, y todo número se divide exactamente a sí mismo; eso pasa con números de cualquier tamaño, incluso con 1 y 1, así que la regla empieza en { $from } divisiones.
       *[no] Con 1 división, el número menor, { $smaller }, divide exactamente al mayor, { $larger }; eso pasa con números de cualquier tamaño, incluso con 1 y 1, así que la regla empieza en { $from } divisiones.
    }
section-picture = El dibujo de Euclides
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = No hay nada que dibujar: { $reason }.
picture-schematic = Dibujo aproximado, no a escala: { $reason }.
picture-no-area = un rectángulo de { $width } por { $height } no tiene área
picture-too-small = los cuadrados de lado { $result } son demasiado pequeños para verse junto a un lado de { $width }
picture-cut = Un rectángulo de { $width } por { $height } cortado en cuadrados: { $bands }.
picture-cut-magnitudes = Un rectángulo de { $width } por { $height } (los valores absolutos de { $first } y { $second }) cortado en cuadrados: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [one] { $count } cuadrado de lado { $size }
        [many] { $count } cuadrados de lado { $size }
       *[other] { $count } cuadrados de lado { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } de lado { $size }
picture-square = El cuadrado de { $result } por { $result } es el máximo común divisor: cabe un número exacto de veces en cada lado.
picture-smallest-square = El cuadrado más pequeño, de { $result } por { $result }, es el máximo común divisor: cabe un número exacto de veces en cada lado.
section-bezout = La identidad de Bézout
bezout-lead = La respuesta como suma de los dos números, cada uno multiplicado por un número entero:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = Con un 0 no hay ninguna división que recorrer hacia atrás: la respuesta, { $larger }, es { $larger } multiplicado por 1, y el 0 puede ir multiplicado por cualquier número; aquí, por 0.
bezout-equal = { $smaller } se divide a sí mismo, así que la respuesta es { $smaller }: el segundo número multiplicado por 1, y el primero por 0.
bezout-one-division = { $smaller } divide a { $larger }, así que la respuesta es { $smaller } multiplicado por 1, y { $larger } por 0.
bezout-rows = Cada fila sustituye un resto por la división que lo dejó, hacia atrás desde la última división con resto, hasta que solo quedan { $one } y { $other }.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } es { $minus }·{ $magnitude }, así que su factor lleva el signo contrario: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] El primer número, { $number }, es { $minus }·{ $magnitude }, así que su factor lleva el signo contrario: { $product } = { $magnitude }·{ $other }.
       *[second] El segundo número, { $number }, es { $minus }·{ $magnitude }, así que su factor lleva el signo contrario: { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Cómo calcularla
bezout-back = Hacia atrás
bezout-table = Con la tabla (s y t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = los restos: las dos primeras filas tienen el propio { $larger } y el propio { $smaller }; cada fila siguiente tiene el resto de dividir la fila de dos más arriba entre la de justo encima.
table-q = el cociente de esa división: cuántas veces cabe la fila de justo encima en la fila de dos más arriba.
table-s = por cuánto se multiplica { $larger } en el resto de la fila: 1, luego 0, y después cada s es la s de dos filas más arriba menos q por la s de justo encima.
table-t = por cuánto se multiplica { $smaller }, calculado igual que s, empezando por 0 y 1: en cada fila, r = s·{ $larger } + t·{ $smaller }.
table-zero = Con un 0 no hay ninguna división: la primera fila, { $row }, ya es la respuesta.
table-answer = La última fila con un resto distinto de 0 tiene la respuesta, { $result }, y su s y su t: { $row }.
table-sign = La tabla trabaja con { $magnitude }, el valor absoluto de { $number }; como { $number } es { $minus }·{ $magnitude }, su factor es el de la tabla con el signo contrario: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = La tabla del algoritmo de Euclides extendido
section-inverses = Inversos modulares
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } y { $second } son primos entre sí, así que cada uno tiene inverso módulo el valor absoluto del otro: un número que, multiplicado por él, da un múltiplo del módulo más 1.
inverse-mod-0 = Módulo 0, ≡ significa igual, así que el inverso es el número entero x con { $factor }·x = 1: el propio { $number }.
inverse-mod-1 = Módulo 1, todo número entero es ≡ 0, también el 1, así que de 0 a m−1 solo está el 0, y { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }), así que los dos tienen el mismo inverso.
inverse-found = La identidad de Bézout da { $product }, un múltiplo de { $modulus } más 1.
inverse-found-moved = La identidad de Bézout da { $product }, un múltiplo de { $modulus } más 1; { $inverse } = { $step } es lo mismo módulo { $modulus }, y está entre 0 y { $top }.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Comprobación: { $check }.
inverse-top = { $modulus }, el valor absoluto de −2147483648, es 2³¹, uno más que el mayor número que lee gcd: aquí es un módulo como cualquier otro.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = Ninguno de los dos tiene inverso módulo el otro: módulo 0, ≡ significa igual, y { $factor }·x nunca es 1; módulo { $divisor }, 0·x siempre es 0, nunca un múltiplo de { $divisor } más 1.
inverse-none = Ninguno de los dos tiene inverso módulo el otro: { $a }·x + { $b }·y siempre es un múltiplo de { $divisor }, su máximo común divisor, así que { $a }·x nunca es un múltiplo de { $second } más 1, ni { $b }·y un múltiplo de { $first } más 1.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } tiene un espacio entre sus cifras: un número entero se escribe con las cifras juntas.
whole-number-point = { $quoted } tiene un punto decimal: un número entero se escribe solo con cifras.
whole-number-not = { $quoted } no es un número entero escrito con cifras.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = Resolver a·x + b·y = c
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, el signo de c
equation-c-bound = Un número entero de hasta { $digits } cifras.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } Para c, escribe cifras, con un signo menos delante si es negativo, como 12 o −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c puede tener como mucho { $digits } cifras; el que has escrito tiene { $typed }, y sus soluciones serían demasiado largas para leerlas.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } no tiene solución en números enteros: { $termA } y { $termB } son múltiplos de { $divisor }, y su suma también, pero { $c } no lo es.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor } divide a { $c }, así que la x = { $x } y la y = { $y } de Bézout, multiplicadas cada una por { $c }/{ $divisor } = { $times }, dan una solución.
equation-every = Todas las soluciones, para cualquier número entero k: x e y cambian con saltos que se anulan, { $cancel } = 0, y ningún otro salto lo hace.
section-lcm = El mínimo común múltiplo
section-primes = Descomposición en factores primos
section-chain = Más de dos números
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = El único múltiplo de 0 es 0, así que es el único múltiplo común de 0 y { $other }, y el mínimo.
lcm-why = { $product } es un múltiplo común de { $first } y { $second }; al dividirlo entre su máximo común divisor, { $divisor }, da el mínimo.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 no se puede descomponer: todo número divide a 0
primes-one = 1 no tiene factores primos: el producto vacío vale 1
primes-prime = { $number } es primo
primes-signs = Los signos no cambian la respuesta, así que se descomponen los valores absolutos, { $first } y { $second }.
primes-with-zero = Como todo número divide a 0, la respuesta es el valor absoluto del otro, { $result }.
primes-none-shared = { $first } y { $second } no tienen ningún factor primo común, así que la respuesta es el producto vacío, 1.
primes-shared = Los factores primos comunes a los dos, cada uno con el menor de sus dos exponentes, multiplicados dan la respuesta: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, y lo mismo con el mcm: gcd responde a cada par, que se escribe en su línea.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Números:{ " " }
chain-go = Calcular
chain-bound = De dos a { $most } números enteros separados por comas, cada uno de { $min } a { $max }.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } se sale del intervalo de { $min } a { $max }, el de los números que admite gcd, así que no se le puede preguntar a gcd.
chain-too-few = Escribe dos números o más, separados por comas.
chain-too-many = Escribe como mucho { $most } números.
chain-all-zero = Aquí todos los números son 0, y todo número entero divide a 0, así que no hay máximo común divisor (y 0,0 hace terminar a gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd está respondiendo a los pares de la cadena.
chain-summary = { $gcd } y { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: la página escribió { $typed } en la línea de gcd, y gcd escribió { $line }.
        [signed] { $pair } = { $result }: { $number } es uno más de lo que admite gcd, así que la página escribió { $typed }, porque −2147483648 tiene el mismo valor absoluto y los signos no cambian el máximo común divisor; gcd escribió { $line }.
        [again] { $pair } = { $result }: gcd ya escribió { $line } más arriba.
        [page] { $pair } = { $result }: { $number } pasa de los 32 bits de los números que admite gcd, así que este lo calculó la propia página, con las mismas divisiones.
       *[zeros] { $pair }: la página no escribió 0,0, que hace terminar a gcd. Todo número divide a 0, así que la cadena sigue con 0.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: el único múltiplo de 0 es 0.
chain-by-page = Los MCD del mcm que pasaban de los 32 bits de gcd los calculó la propia página; gcd respondió a todos los demás pares.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd no dio ninguna respuesta a { $typed }, así que la cadena se detiene ahí; en la consola se ve por qué. Vuelve a calcularla cuando gcd esté en marcha.
chain-other-answer = La siguiente respuesta de gcd fue { $line }, no la de { $typed }, porque gcd ya tenía parte de un par, así que la cadena se detiene ahí. Termina ese par en la línea de gcd y luego vuelve a calcularla.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = Letra más grande
    .title = Alt+L

## Practice: the tally of pairs worked out on this device.

tally-none = Todavía no has resuelto ningún par en este dispositivo.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
        [one] Resueltos sin ayuda en este dispositivo: { $alone } de { $worked-digits } par.
        [many] Resueltos sin ayuda en este dispositivo: { $alone } de { $worked-digits } pares.
       *[other] Resueltos sin ayuda en este dispositivo: { $alone } de { $worked-digits } pares.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Paso a paso
# Lets a learner work out the answer's parts and checks each.
modes-try = Hazlo tú

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Paso a paso
walk-back = ← Atrás
    .aria-label = Un paso atrás
walk-next = Siguiente →
    .aria-label = Paso siguiente
walk-leave = Salir
    .aria-label = Salir del paso a paso
# $step is the step shown, $steps how many the walk has.
walk-count = Paso { $step } de { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [one] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrado de lado { $divisor }, y queda una franja de { $remainder } de ancho.
        [many] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor }, y queda una franja de { $remainder } de ancho.
       *[other] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor }, y queda una franja de { $remainder } de ancho.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [one] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrado de lado { $divisor }, y queda una franja de { $remainder } de ancho; en la tabla, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } y t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, así que { $remainder } = { $sum }.
        [many] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor }, y queda una franja de { $remainder } de ancho; en la tabla, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } y t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, así que { $remainder } = { $sum }.
       *[other] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor }, y queda una franja de { $remainder } de ancho; en la tabla, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } y t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, así que { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [one] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrado de lado { $divisor } llena justo lo que queda, así que el último divisor, { $divisor }, es la respuesta.
        [many] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor } llenan justo lo que queda, así que el último divisor, { $divisor }, es la respuesta.
       *[other] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor } llenan justo lo que queda, así que el último divisor, { $divisor }, es la respuesta.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [one] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrado de lado { $divisor } llena justo lo que queda, así que el último divisor, { $divisor }, es la respuesta; en la tabla, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } y t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, así que { $remainder } = { $sum }.
        [many] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor } llenan justo lo que queda, así que el último divisor, { $divisor }, es la respuesta; en la tabla, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } y t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, así que { $remainder } = { $sum }.
       *[other] División { $index } de { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } cuadrados de lado { $divisor } llenan justo lo que queda, así que el último divisor, { $divisor }, es la respuesta; en la tabla, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } y t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, así que { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Hacia atrás, fila { $row } de { $rows }: { $dividend } = { $quotient } × { $divisor } + 0 no deja resto, así que { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Hacia atrás, fila { $row } de { $rows }: de la división { $division }, { $dividend } = { $quotient } × { $divisor } + { $remainder }, despejamos el resto: { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Hacia atrás, fila { $row } de { $rows }: sustituimos { $remainder } por { $dividend } − { $quotient }·{ $divisor }, de la división { $division }: { $gcd } = { $sum }, y ya solo quedan los dos números.
       *[before] Hacia atrás, fila { $row } de { $rows }: sustituimos { $remainder } por { $dividend } − { $quotient }·{ $divisor }, de la división { $division }: { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = Así que la respuesta es { $gcd }, como escribió gcd, y con el orden y los signos del par: { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = Con un 0 no hay ninguna división: todo número entero divide a 0, así que la respuesta es { $gcd }, y { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = Hazlo tú
# The heading over the choice of the part of the answer to try.
try-legend = Elige una parte
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Comprobar
try-show = Ver este paso
try-none = No hay ninguna
# Once the divisions are done: go on to the working back, or end the try.
try-choose = Las divisiones están hechas. Recórrelas hacia atrás hasta la identidad de Bézout, o termina aquí.
try-go-on = Hacia atrás, hasta la identidad de Bézout
try-finish = Terminar
# Under the try: start the same part afresh, or leave Try it.
try-again = Volver a intentarlo
try-leave = Salir
    .aria-label = Salir de Hazlo tú
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] Los cálculos mostrados
       *[yours] Tus cálculos
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (mostrado)
try-done-after =
    { $tries ->
        [one] { $step } (tras { $tries } intento fallido)
        [many] { $step } (tras { $tries } intentos fallidos)
       *[other] { $step } (tras { $tries } intentos fallidos)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Hecho: los cálculos, junto a la respuesta que escribió gcd.
       *[yours] Hecho: tus cálculos, junto a la respuesta que escribió gcd.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd escribió: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = cociente de la división { $division }
    .enter = Escribe el cociente.
try-field-remainder = resto de la división { $division }
    .enter = Escribe el resto.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] primer factor de { $number } en la fila { $row } hacia atrás
        [second] segundo factor de { $number } en la fila { $row } hacia atrás
       *[only] factor de { $number } en la fila { $row } hacia atrás
    }
    .sign =
        { $place ->
            [first] +/−, el signo del primer factor de { $number } en la fila { $row } hacia atrás
            [second] +/−, el signo del segundo factor de { $number } en la fila { $row } hacia atrás
           *[only] +/−, el signo del factor de { $number } en la fila { $row } hacia atrás
        }
    .enter = Escribe el factor de { $number }.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
# Las letras son femeninas: la q, la r, la s, la t, la x, la y.
try-field-table = { $column } en la fila { $row }
    .sign = +/−, el signo de la { $column } en la fila { $row }
    .enter = Escribe la { $column }.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } en { $equation }
    .sign = +/−, el signo de la { $unknown } en { $equation }
    .enter = Escribe la { $unknown }.
# The step by which $unknown, x or y, goes from one solution to the next.
# “step” es el salto de una solución a la siguiente; “paso” ya es de Paso a paso.
try-field-step = salto de { $unknown } de una solución a la siguiente
    .sign = +/−, el signo del salto de { $unknown } de una solución a la siguiente
    .enter = Escribe el salto de { $unknown }.
# The inverse of $number modulo $modulus.
try-field-inverse = inverso de { $number } módulo { $modulus }
    .enter = Escribe el inverso de { $number } módulo { $modulus }.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
# La “ladder” es la descomposición en columna (número | primo); cada “rung”, una fila.
try-field-prime = factor primo de { $number }, fila { $rung } de la descomposición { $ladder }
    .enter = Escribe el factor primo de { $number }.
try-field-other = otro factor de { $number }, fila { $rung } de la descomposición { $ladder }
    .enter = Escribe el otro factor de { $number }.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = máximo común divisor de { $a } y { $b }
    .enter = Escribe el máximo común divisor.
try-field-lcm = mínimo común múltiplo de { $a } y { $b }
    .enter = Escribe el mínimo común múltiplo.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = Las divisiones
try-part-table = La tabla
try-part-inverse = Los inversos
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Factores primos y mcm
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = El paso: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] División { $index }: divide el número mayor, { $dividend }, entre el menor, { $divisor }.
       *[later] División { $index }: divide { $dividend } entre { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = Correcto: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = Correcto: { $division }, y con el resto 0 terminan las divisiones: el último divisor, { $divisor }, es la respuesta.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] Pista: divide el número mayor, { $dividend }, entre el menor, { $divisor }: el cociente es cuántas veces enteras cabe { $divisor } en { $dividend }.
       *[later] Pista: divide { $dividend }, el divisor anterior, entre { $divisor }, el resto anterior: el cociente es cuántas veces enteras cabe { $divisor } en { $dividend }.
    }
try-division-hint-rule = Pista: el cociente es el mayor número entero que, multiplicado por { $divisor }, no pasa de { $dividend }, y el resto es lo que queda de { $dividend } al restarle ese producto: como mínimo 0 y menor que { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Hacia atrás: escribe { $gcd } con { $a } y { $b }, cada uno multiplicado por un número entero.
# The first row: that division turned round.
try-back-ask-first = Hacia atrás, fila 1: despeja el resto en { $division } para obtener { $gcd }.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Hacia atrás, fila { $row }: sustituye { $remainder } por { $put }.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = Correcto: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, no { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = Pista: { $division } no deja resto, así que { $gcd }, la respuesta, es uno de los dos números.
try-back-hint-only-rule = Pista: { $gcd } es { $gcd } multiplicado por 1; el otro número puede ir multiplicado por 0.
try-back-hint-first-where = Pista: { $gcd } es el resto de la división { $step }, { $division }.
try-back-hint-first-rule = Pista: al despejar el resto de una división, queda el dividendo multiplicado por 1 menos el cociente por el divisor; escríbelo con un factor para cada uno de los dos números.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = Pista: el { $remainder } de la fila de arriba es el resto de la división { $step }, { $division }.
try-back-hint-put-rule = Pista: despeja el resto en esa división para escribir { $remainder } con { $dividend } y { $divisor }, ponlo donde está { $remainder } en la fila de arriba y luego agrupa los términos de cada número.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = No hay ninguna división que hacer: todo número entero divide a 0, así que la respuesta es { $gcd }, y gcd escribió { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] El último divisor, { $divisor }, es la respuesta que escribió gcd.
       *[yours] Tu último divisor, { $divisor }, es la respuesta que escribió gcd.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] El último divisor es { $divisor }, pero gcd escribió { $printed }.
       *[yours] Tu último divisor es { $divisor }, pero gcd escribió { $printed }.
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = Divisiones hechas: { $done } de { $count }; gcd escribió { $printed }.
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] Con el orden y los signos del par, la última fila da { $identity }.
       *[yours] Con el orden y los signos del par, tu última fila da { $identity }.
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
        [table] Para q y r: aquí el cociente nunca es negativo, porque cuenta cuántas veces enteras cabe { $divisor } en { $dividend }.
       *[division] Aquí el cociente nunca es negativo, porque cuenta cuántas veces enteras cabe { $divisor } en { $dividend }.
    }
try-division-negative-remainder =
    { $where ->
        [table] Para q y r: el resto nunca es negativo, porque es lo que sobra: como mínimo 0 y menor que { $divisor }.
       *[division] El resto nunca es negativo, porque es lo que sobra: como mínimo 0 y menor que { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] Para q y r: { $quotient } × { $divisor } = { $product }, que es más que { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, que es más que { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] Para q y r: { $quotient } × { $divisor } = { $product }, y { $product } + { $remainder } = { $made }, no { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, y { $product } + { $remainder } = { $made }, no { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] Para q y r: { $quotient } × { $divisor } = { $product }, y { $product } + { $remainder } = { $made }, pero { $remainder } no es menor que { $divisor }.
       *[division] { $quotient } × { $divisor } = { $product }, y { $product } + { $remainder } = { $made }, pero { $remainder } no es menor que { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = Fila { $row }: en las filas de arriba están { $before }, y luego { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = Es cierto que { $sum }, pero la s y la t de una fila salen de las dos filas de arriba, igual que su r.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = En cada fila r = s·{ $a } + t·{ $b }, y aquí { $sum }, no { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = Correcto: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = Correcto: { $entries }, y el resto 0 termina la tabla: la fila de arriba tiene la respuesta, con su s y su t.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = Pista: divide { $dividend } entre { $divisor }: la q es cuántas veces enteras cabe { $divisor } en { $dividend }; la s y la t salen de las dos filas de arriba, igual que la r.
try-table-hint-rule = Pista: la q es el mayor número entero que, multiplicado por { $divisor }, no pasa de { $dividend }, y la r es lo que queda de { $dividend } al restarle ese producto: como mínimo 0 y menor que { $divisor }; la r, la s y la t son cada una la de dos filas más arriba menos q por la de justo encima.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = Con un 0 no hay ninguna división: la primera fila, { $row }, tiene la respuesta, y gcd escribió { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] La última fila con un resto distinto de 0 tiene { $r }, la respuesta que escribió gcd, con { $s } y { $t }.
       *[yours] Tu última fila con un resto distinto de 0 tiene { $r }, la respuesta que escribió gcd, con { $s } y { $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] La última fila con un resto distinto de 0 tiene { $r }, con { $s } y { $t }, pero gcd escribió { $printed }.
       *[yours] Tu última fila con un resto distinto de 0 tiene { $r }, con { $s } y { $t }, pero gcd escribió { $printed }.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = Con el orden y los signos del par: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = Inverso { $index }: busca el número x, entre 0 y { $top }, tal que { $factor }·x sea un múltiplo de { $modulus } más 1.
# $left is what the product leaves over.
try-inverse-not-one = { $product }, que deja resto { $left }, no 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }, así que { $x } también es un inverso, pero el que se pide está entre 0 y { $top }.
try-inverse-right = Correcto: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = Pista: mira la identidad de Bézout de { $number } y { $modulus }, hacia atrás o en la tabla.
try-inverse-hint-rule = Pista: la identidad de Bézout da dos números enteros x e y con { $factor }·x + { $modulus }·y = 1, así que { $factor }·x es un múltiplo de { $modulus } más 1; lleva ese x al intervalo de 0 a { $top } sumando o restando { $modulus }.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd escribió { $gcd }: los dos números son primos entre sí, así que cada uno tiene inverso módulo el valor absoluto del otro.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] El inverso de { $number } módulo { $modulus }: { $x }, porque { $product }.
       *[yours] Tu inverso de { $number } módulo { $modulus }: { $x }, porque { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = Busca números enteros x e y con { $sum } = { $c }, o di que no hay ninguna solución.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = no hay números enteros x e y con { $sum } = { $c }: el máximo común divisor de { $a } y { $b } no divide a { $c }
try-equation-right = Correcto: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, no { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = Sí hay soluciones: el máximo común divisor de { $a } y { $b } divide a { $c }.
try-equation-right-none = Correcto: no hay ninguna. Cualquier valor de { $sum } es un múltiplo del máximo común divisor de { $a } y { $b }, y { $c } no lo es.
try-equation-hint-where = Pista: fíjate en el máximo común divisor de { $a } y { $b }, y en su identidad de Bézout, hacia atrás o en la tabla.
try-equation-hint-rule = Pista: cualquier valor de { $sum } es un múltiplo del máximo común divisor de { $a } y { $b }, y la identidad de Bézout da justo ese divisor. Así que, si ese divisor divide a { $c }, la x y la y de Bézout, multiplicadas por las veces que cabe ese divisor en { $c }, son una solución; si no lo divide, no hay ninguna.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Todas las soluciones: a partir de x = { $x } e y = { $y }, da los saltos de x y de y, para cualquier número entero k, que llevan a todas las demás soluciones y a ningún otro par.
try-every-not-zero = { $put } = { $made }, no 0: cada salto cambiaría la suma en { $made }.
try-every-zero-steps = { $put } = { $made }, pero con saltos de 0, x e y no cambian nunca.
try-every-smaller = { $put } = { $made }, así que estos saltos mantienen la suma, pero también la mantienen saltos más pequeños: las soluciones intermedias se quedan fuera.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = Correcto: todas las soluciones son { $every }, para cualquier número entero k.
try-every-hint-where = Pista: un salto de x y un salto de y, dados a la vez, deben dejar { $sum } igual que estaba.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = Pista: unos saltos que se anulan cumplen { $factorA }·(salto de x) + { $factorB }·(salto de y) = 0: divide { $a } y { $b } entre su máximo común divisor, intercámbialos y cambia el signo de uno.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd escribió { $printed }, que no divide a { $c }, así que no hay soluciones.
try-equation-closing-none-said =
    { $whose ->
        [shown] No hay ninguna, como dice el paso mostrado.
       *[yours] No hay ninguna, como has dicho.
    }
try-equation-closing-some = gcd escribió { $printed }, que divide a { $c }, así que hay soluciones.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] La solución: { $solution }.
       *[yours] Tu solución: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Todas las soluciones, mostradas: { $every }.
       *[yours] Todas las soluciones, como las has escrito: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] La descomposición de { $magnitude }, el valor absoluto de { $signed }: en cada fila, escribe lo que queda como un número primo por otro número entero, hasta que quede 1. Fila 1: { $number }.
       *[no] La descomposición de { $magnitude }: en cada fila, escribe lo que queda como un número primo por otro número entero, hasta que quede 1. Fila 1: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = La descomposición de { $magnitude }, fila { $rung }: { $number }.
try-rung-not-prime = { $prime } no es primo: un número primo es un número entero mayor que 1 cuyos únicos divisores son 1 y él mismo.
try-rung-not-factor = { $prime } no es divisor de { $number }: { $number } ÷ { $prime } no es un número entero.
try-rung-divides-not-prime = { $prime } divide a { $number }, pero { $prime } no es primo: tiene algún divisor distinto de 1 y de él mismo.
try-rung-not-product = { $prime } × { $other } = { $product }, no { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = Correcto: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = Correcto: { $rungWritten }, y con el 1 termina la descomposición: { $magnitude } = { $factors }.
try-rung-hint-where = Pista: prueba a dividir { $number } entre cada número primo, uno tras otro, empezando por el más pequeño.
try-rung-hint-rule = Pista: el primer número primo que divide a { $number } sin que sobre nada es un factor primo, y el otro factor es { $number } dividido entre él. Si ningún primo hasta la raíz cuadrada de { $number } lo divide, { $number } es primo, y el otro factor es 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = El máximo común divisor de { $a } y { $b }, a partir de sus dos descomposiciones.
try-end-ask-lcm = El mínimo común múltiplo de { $a } y { $b }, a partir de sus dos descomposiciones.
try-end-not-positive-gcd = { $value } no es positivo, y el máximo común divisor de { $a } y { $b } sí lo es.
try-end-not-positive-lcm = { $value } no es positivo, y el mínimo común múltiplo de { $a } y { $b } sí lo es.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } no es divisor de { $number }: { $number } ÷ { $value } no es un número entero.
try-end-not-multiple = { $value } no es múltiplo de { $number }: { $value } ÷ { $number } no es un número entero.
try-end-not-greatest = { $value } divide a { $a } y a { $b }, pero no es el mayor: le falta un primo que aparece en las dos descomposiciones, o toma un primo menos veces de las que aparece en ambas.
try-end-not-least = { $value } es múltiplo de { $a } y de { $b }, pero no es el menor: toma un primo más veces de las que aparece en cualquiera de las dos descomposiciones, o uno que no aparece en ninguna.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = Correcto: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = Correcto: { $endWritten } = { $factors }.
try-end-hint-gcd-where = Pista: busca los primos que aparecen en las dos descomposiciones.
try-end-hint-gcd-rule = Pista: toma cada primo que aparece en las dos descomposiciones, tantas veces como aparece en la que menos lo tiene, y multiplícalos; si ningún primo aparece en las dos, la respuesta es 1.
try-end-hint-lcm-where = Pista: fíjate en todos los primos que aparecen en alguna de las dos descomposiciones.
try-end-hint-lcm-rule = Pista: toma cada primo que aparece en alguna de las dos descomposiciones, tantas veces como aparece en la que más lo tiene, y multiplícalos.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1 no tiene factores primos, así que su descomposición no tiene filas.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = La descomposición de { $magnitude } tiene { $done } de sus { $rungs } filas.
try-primes-closing-ladder =
    { $whose ->
        [shown] La descomposición de { $magnitude }: { $magnitude } = { $factors }.
       *[yours] Tu descomposición de { $magnitude }: { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] El máximo común divisor, { $value }, es la respuesta que escribió gcd, { $printed }.
       *[yours] Tu máximo común divisor, { $value }, es la respuesta que escribió gcd, { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] El máximo común divisor es { $value }, pero gcd escribió { $printed }.
       *[yours] Tu máximo común divisor es { $value }, pero gcd escribió { $printed }.
    }
try-primes-closing-printed = gcd escribió { $printed }.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] El mínimo común múltiplo, { $value }; con la respuesta de gcd, { $a } × { $b } / { $printed } = { $made }.
       *[yours] Tu mínimo común múltiplo, { $value }; con la respuesta de gcd, { $a } × { $b } / { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Práctica
# Over the levels' buttons.
practice-levels = Nivel
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] Pocas divisiones
        [more] Bastantes divisiones
       *[most] Muchas divisiones
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } (de { $least } a { $most }), con signos y ceros
        [signs] { $name } (de { $least } a { $most }), con signos
       *[none] { $name } (de { $least } a { $most })
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } { practice-next } te da uno del nivel elegido.
# Why a link gives no pairs.
practice-link-damaged = El enlace está dañado, así que no da ningún par.
practice-link-empty = El enlace no tiene ningún par para practicar.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = El enlace no da ningún par: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } no son dos números enteros separados por una coma, como 12,18.
practice-pair-past = { $quoted } tiene un número fuera del intervalo que lee gcd, de { $min } a { $max }.
practice-pair-zeros = 0,0 no tiene máximo común divisor: termina la entrada de gcd.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [one] Se ha dejado fuera una parte del enlace: { $wrong }
        [many] Se han dejado fuera { $count } partes del enlace; la primera: { $wrong }
       *[other] Se han dejado fuera { $count } partes del enlace; la primera: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [one] El enlace trae más de { $most } pares, así que se ha dejado fuera el último.
        [many] El enlace trae más de { $most } pares, así que se han dejado fuera los { $count } últimos.
       *[other] El enlace trae más de { $most } pares, así que se han dejado fuera los { $count } últimos.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] Un par con pocas divisiones:
        [more] Un par con bastantes divisiones:
       *[most] Un par con muchas divisiones:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] Ese era el último par del enlace. Un par con pocas divisiones:
        [more] Ese era el último par del enlace. Un par con bastantes divisiones:
       *[most] Ese era el último par del enlace. Un par con muchas divisiones:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Par { $index } de los { $count } del enlace:
# $pair is the pair, as pair-asked writes it.
practice-work-out = Calcula el { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = Uno de los números es 0. ¿Cuánto vale el { $pair }?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = máximo común divisor
    .enter = Escribe el máximo común divisor.
practice-zero-show = Ver la respuesta
practice-zero-not-whole = Eso no es un número entero.
practice-zero-right = Correcto: todo número entero divide a 0, así que { $pair } = { $value }, el mayor divisor de { $other }.
practice-zero-not-positive = El máximo común divisor vale como mínimo 1.
practice-zero-not-divisor = { $value } no divide a { $other }.
practice-zero-not-greatest = { $value } divide a 0 y a { $other }, pero no es el mayor de los que los dividen.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = Pista: fíjate en qué números enteros dividen a 0.
practice-zero-hint-rule = Pista: 0 = 0 { panel-times } n para todo número entero n, así que todo número entero divide a 0, y los divisores comunes de 0 y { $other } son los divisores de { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = La respuesta: todo número entero divide a 0, así que { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd no dio ninguna respuesta a este par: en la consola se ve por qué.
practice-printed = gcd escribió: <code>{ $answer }</code>
practice-next = Par siguiente
practice-leave = Salir de la práctica
# The button that sets the tally, beside it, back to none.
practice-reset = Reiniciar
    .aria-label = Reiniciar el recuento

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = Para docentes: un enlace con tus pares
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Los pares, en el orden en que se van a resolver, como 12,18; 270,192
practice-copy = Copiar el enlace de práctica
practice-show-code = Mostrar como código QR
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Escribe los pares, como 12,18; 270,192.
practice-pairs-too-many = Un enlace lleva como mucho { $most } pares; aquí hay { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [one] Se ha copiado un enlace para practicar este par:{ " " }
        [many] Se ha copiado un enlace para practicar estos { $count } pares, en orden:{ " " }
       *[other] Se ha copiado un enlace para practicar estos { $count } pares, en orden:{ " " }
    }
practice-to-copy =
    { $count ->
        [one] Un enlace para practicar este par, para que lo copies desde aquí:{ " " }
        [many] Un enlace para practicar estos { $count } pares, en orden, para que lo copies desde aquí:{ " " }
       *[other] Un enlace para practicar estos { $count } pares, en orden, para que lo copies desde aquí:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [one] Escanéalo para practicar este par
        [many] Escanéalo para practicar estos { $count } pares, en orden
       *[other] Escanéalo para practicar estos { $count } pares, en orden
    }
    .aria-label = Código QR del enlace de práctica

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = Tu resultado para el enlace
link-result-send = Muéstraselo a tu profesor o profesora como código QR, o copia el enlace y envíaselo.
link-result-show = Mostrar el resultado como código QR
link-result-copy = Copiar el enlace del resultado
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Se ha copiado el enlace del resultado.
link-result-not-copied = No se ha podido copiar el enlace del resultado: selecciónalo aquí y cópialo.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = Tu resultado: escanéalo para verlo como tabla
    .aria-label = Código QR del enlace de tu resultado

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = El resultado de un estudiante
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
        [one] De { $count-digits } par: { $alone } sin ayuda, { $helped } con ayuda, { $unfinished } sin terminar.
        [many] De { $count-digits } pares: { $alone } sin ayuda, { $helped } con ayuda, { $unfinished } sin terminar.
       *[other] De { $count-digits } pares: { $alone } sin ayuda, { $helped } con ayuda, { $unfinished } sin terminar.
    }
result-caption = Cada par del enlace, en orden, y cómo se resolvió
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Par
result-result = Resultado
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Sin ayuda
        [helped] Con ayuda
       *[unfinished] Sin terminar
    }
# Under the table: what the link's check characters are worth.
result-honesty = El enlace solo se comprueba a sí mismo para detectar si está cortado o mal escrito. No es ninguna prueba: cualquiera puede cambiar un resultado a propósito y volver a calcular su comprobación.
result-close = Cerrar el resultado
# In place of the table, for a link that cannot be read.
result-damaged = Este enlace de resultado está cortado o mal escrito, así que no muestra ningún resultado. Pide que te lo vuelvan a enviar.
result-no-result = Este enlace de resultado no da ningún resultado: hay un par sin resultado.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = Este enlace de resultado no da ningún resultado: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Cerrar
# Said in place of the code, beside the button that asked for it.
qr-failed = No se pudo cargar el código QR. Comprueba la conexión y vuelve a intentarlo.
qr-too-long = Este enlace es demasiado largo para un código QR. Cópialo directamente.
