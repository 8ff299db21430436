# Les mots de la page en français, traduits de en.ftl, dans le même ordre.
#
# Choix faits une fois pour tout le fichier (à garder partout) :
# - PGCD (plus grand commun diviseur) et PPCM (plus petit commun multiple) ;
#   « gcd » reste le nom du programme, et « GCD(a,b) = g » reste tel que gcd
#   l’affiche. Dans une formule : PGCD(12 ; 18), PPCM(12 ; 18 ; 24), avec un
#   point-virgule, car la virgule est celle des nombres décimaux.
# - Produit : « × » (panel-times) entre nombres, comme au collège, dans les
#   divisions (1071 = 2 × 462 + 147), les décompositions et le PPCM. Le point
#   « · » (panel-dot) dans l’identité de Bézout, le tableau, les inverses et
#   a·x + b·y = c, où il côtoie les lettres x, y et k (21 = −3·1071 + 7·462).
#   Une phrase qui écrit l’un de ces produits prend le même signe.
#   La division exacte de la ligne du PPCM : « ÷ » (panel-divided), comme au
#   collège.
# - Division euclidienne : dividende = quotient × diviseur + reste, dans
#   l’ordre où la page la dessine ; « quotient », « reste », « dividende »,
#   « diviseur ».
# - Bézout : « l’identité de Bézout » ; l’algorithme d’Euclide étendu et son
#   tableau ; « remonter » les divisions (la remontée).
# - L’élève est tutoyé (« Tape deux entiers… ») ; les boutons sont à
#   l’infinitif (« Copier le lien »).
# - Une « paire » de nombres ; la « saisie » (ce que l’élève tape) ; une
#   « session » de gcd (du lancement à la fin).
# - Typographie : guillemets « » avec espaces fines insécables (U+202F),
#   espace fine insécable avant ; ? !, espace insécable (U+00A0) avant :.
#   Apostrophe typographique ’.
# - Pluriels (CLDR fr) : one (0 et 1), many (1000000…), other.
#
# Keep as they are in every language: gcd (the program's name), gcd's own
# output (its prompt, "GCD(a,b) = g" and " (relatively prime)"), the numbers
# handed in as { $variables } (gcd's own digits), key names such as Ctrl-D
# where the message says so, and the markup <kbd>...</kbd>, <code>...</code>
# and <a>...</a>, whose text may be translated but whose tags stay.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd : calcul du plus grand commun diviseur (PGCD)
description =
    .content = Calcule le plus grand commun diviseur (PGCD) de deux entiers et suis l’algorithme d’Euclide pas à pas. Tout se passe dans ton navigateur : rien n’est envoyé nulle part.
# The words after "gcd" in the page's heading.
subtitle = plus grand commun diviseur
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Langue
# Shown where the browser has no WebAssembly.
needs = Cette page fait tourner gcd dans le navigateur. Pour cela, il lui faut WebAssembly, que ce navigateur n’a pas ou a désactivé.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = Cette page a été ouverte comme un fichier, et les navigateurs ne laissent pas une telle page charger gcd. Lance un serveur web sur son dossier et ouvre-la depuis ce serveur, par exemple avec Python :
from-disk-open = puis ouvre <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd se charge…
    .data-status = gcd n’a pas pu démarrer : { $file } ne s’est pas chargé ({ $status }). Appuie sur Recommencer pour réessayer.
    .data-connection = gcd n’a pas pu démarrer : { $file } ne s’est pas chargé (la connexion a échoué). Appuie sur Recommencer pour réessayer.
    .data-unknown = gcd n’a pas pu démarrer : un de ses fichiers ne s’est pas chargé. Appuie sur Recommencer pour réessayer.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = Ce qu’affiche gcd
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Tape deux entiers séparés par une virgule, ou deux zéros pour terminer
line-hint = Les étapes de chaque réponse viennent après la console ; la touche Tab y mène.
# The buttons under the console.
to-steps = Voir les étapes
end-input = Terminer la saisie
start-again = Recommencer
new-pair = Nouvelle paire
two-boxes = Deux cases

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } et { $second }
list-more = { $first }, { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
# En français : guillemets « » avec espaces fines insécables.
quoted = « { $text } »

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = PGCD({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = PGCD({ $first } ; { $second })
formula-lcm = PPCM({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
# En français : un point-virgule, comme au collège (PGCD(12 ; 18)), car la
# virgule y sépare les décimales.
formula-separator = {" ; "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
# En français : « 270,192 » se lirait comme un nombre décimal ; point-virgule
# comme dans formula-separator.
formula-pair = { $first } ; { $second }

## The steps panel, before any answer.

steps-heading = Les étapes de l’algorithme d’Euclide
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = Les étapes de la dernière réponse s’affichent ici.
    .data-status = Impossible d’afficher les étapes : { $file } ne s’est pas chargé ({ $status }). La prochaine réponse fera un nouvel essai.
    .data-connection = Impossible d’afficher les étapes : { $file } ne s’est pas chargé (la connexion a échoué). La prochaine réponse fera un nouvel essai.
    .data-other = Impossible d’afficher les étapes : { $failure }. La prochaine réponse fera un nouvel essai.
copy-link = Copier le lien
print = Imprimer

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd> is as the language's keyboards label it.
typing = Tape deux entiers séparés par une virgule, par exemple <kbd>12,18</kbd>, puis appuie sur <kbd>Entrée</kbd> (sur un téléphone, la touche d’envoi du clavier) ; <kbd>0,0</kbd> termine. gcd tourne dans cette page : rien n’est envoyé nulle part.
# En français : les touches fléchées sont notées ↑ et ↓, comme sur les claviers français (Alt-↑ pour Alt-Up).
keys = Les flèches <kbd>↑</kbd> et <kbd>↓</kbd> rappellent les lignes précédentes, <kbd>Ctrl-U</kbd> efface la ligne, <kbd>Ctrl-D</kbd> sur une ligne vide termine la saisie, <kbd>Ctrl-C</kbd> arrête gcd quand aucun texte n’est sélectionné. Pour voir les étapes d’une réponse, clique dessus, ou appuie sur <kbd>Alt-↑</kbd> et <kbd>Alt-↓</kbd> ; depuis la ligne, <kbd>Tab</kbd> y mène.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = Terminer la saisie envoie ce qui est tapé et termine la saisie ; Recommencer relance gcd depuis le début. Touche une réponse pour voir ses étapes, ou Voir les étapes pour y aller.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd : plus grand commun diviseur
    .description = Le plus grand commun diviseur (PGCD) de deux entiers, calculé par l’algorithme d’Euclide, hors ligne dans le navigateur.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D is the
# key's name. 12,18 is typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd a lu « { $text } » et attend les chiffres qui suivent.
        [first-digits] gcd a lu { $text } pour l’instant. Ctrl-D a envoyé la ligne sans la terminer : gcd attend donc de voir si d’autres chiffres suivent. Tape une virgule et le second nombre, puis appuie sur Entrée.
        [after-first] gcd a lu { $first } et attend de voir si une virgule suit.
        [after-comma] gcd a lu { $first } et la virgule, et attend le second nombre.
        [second-sign] gcd a lu { $first } et la virgule, puis « { $text } », et attend les chiffres qui suivent.
        [second-digits] gcd a lu { $first } et la virgule, puis { $text } pour l’instant. Ctrl-D a envoyé la ligne sans la terminer : gcd attend donc de voir si d’autres chiffres suivent. Appuie sur Entrée pour terminer la ligne.
       *[blank] gcd passe les lignes vides sans afficher de nouvelle invite : il attend toujours deux nombres, par exemple 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd attend la suite de la saisie, à un moment de sa lecture que cette page ne sait pas décrire.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd s’est arrêté d’une façon que cette page ne sait pas décrire.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [one] La ligne { $from } du lien, { $line }, n’a pas été tapée : gcd s’est arrêté à la ligne { $last }, qu’il a lue comme 0,0.
        [many] Les lignes { $from } à { $to } du lien, dont la première est { $line }, n’ont pas été tapées : gcd s’est arrêté à la ligne { $last }, qu’il a lue comme 0,0.
       *[other] Les lignes { $from } à { $to } du lien, dont la première est { $line }, n’ont pas été tapées : gcd s’est arrêté à la ligne { $last }, qu’il a lue comme 0,0.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [one] La ligne { $from } du lien, { $line }, n’a pas été tapée : gcd s’est arrêté avant.
        [many] Les lignes { $from } à { $to } du lien, dont la première est { $line }, n’ont pas été tapées : gcd s’est arrêté avant.
       *[other] Les lignes { $from } à { $to } du lien, dont la première est { $line }, n’ont pas été tapées : gcd s’est arrêté avant.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C). Keep the numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd s’est terminé avec le code de sortie 0 : chaque paire lue avait ses deux nombres.
        [1] gcd s’est terminé avec le code de sortie 1 : la lecture de son entrée ou l’écriture de sa sortie a échoué.
        [2] gcd s’est terminé avec le code de sortie 2 : dans une paire, un nombre manquait ou était trop grand.
        [130] gcd a été arrêté avec Ctrl-C.
       *[other] gcd s’est terminé avec le code de sortie { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd n’a pas pu se lancer : { $file } ne s’est pas chargé ({ $status }).
run-failed-connection = gcd n’a pas pu se lancer : { $file } ne s’est pas chargé (la connexion a échoué).
run-failed-other = gcd n’a pas pu se lancer : { $failure }.
run-again = Appuie sur Entrée ou sur Recommencer pour le relancer.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = Les lignes du lien n’ont pas été tapées : le lien est abîmé, donc rien n’a été tapé.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = Les lignes du lien n’ont pas été tapées : le lien contient plus de { $limit } caractères, donc rien n’a été tapé.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = Le lien désigne sa réponse par { $quoted }, qui n’est le numéro d’aucune réponse (on les compte à partir de 1) : c’est donc la dernière réponse qui est affichée.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = Le lien désigne la réponse { $asked }, mais ses lignes n’ont donné aucune réponse.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [one] Le lien désigne la réponse { $asked }, mais ses lignes n’ont donné qu’une réponse : c’est donc celle-ci qui est affichée.
        [many] Le lien désigne la réponse { $asked }, mais ses lignes n’ont donné que { $count-digits } réponses : c’est donc la dernière qui est affichée.
       *[other] Le lien désigne la réponse { $asked }, mais ses lignes n’ont donné que { $count-digits } réponses : c’est donc la dernière qui est affichée.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] Premier nombre
       *[second] Second nombre
    }
    .sign =
        { $which ->
            [first] +/−, le signe du premier nombre
           *[second] +/−, le signe du second nombre
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = Demander à gcd
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Tape un nombre dans chaque case, puis appuie sur Demander à gcd.

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [one] Lien copié, qui retape la ligne de cette session :{ " " }
                [many] Lien copié, qui retape les { $total-digits } lignes de cette session :{ " " }
               *[other] Lien copié, qui retape les { $total-digits } lignes de cette session :{ " " }
            }
        [none] Lien copié, qui ne retape aucune ligne de cette session (la première est trop longue pour un lien) :{ " " }
       *[some] Lien copié, qui retape le début de cette session ({ $count } sur { $total-digits } lignes), autant qu’un lien peut en contenir :{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [one] Un lien qui retape la ligne de cette session, à copier ici :{ " " }
                [many] Un lien qui retape les { $total-digits } lignes de cette session, à copier ici :{ " " }
               *[other] Un lien qui retape les { $total-digits } lignes de cette session, à copier ici :{ " " }
            }
        [none] Un lien qui ne retape aucune ligne de cette session (la première est trop longue pour un lien), à copier ici :{ " " }
       *[some] Un lien qui retape le début de cette session ({ $count } sur { $total-digits } lignes), autant qu’un lien peut en contenir, à copier ici :{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] Les étapes de GCD({ $first },{ $second }) = { $result }, la dernière réponse :
       *[earlier] Les étapes de GCD({ $first },{ $second }) = { $result }, réponse { $index } sur { $count } :
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] Les étapes de GCD({ $first },{ $second }), la dernière réponse :
       *[earlier] Les étapes de GCD({ $first },{ $second }), réponse { $index } sur { $count } :
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [one] { $count-digits } autre réponse avant celles-ci a une note : choisis-la pour lire sa note.
        [many] { $count-digits } autres réponses avant celles-ci ont des notes : choisis-en une pour lire sa note.
       *[other] { $count-digits } autres réponses avant celles-ci ont des notes : choisis-en une pour lire sa note.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = Réponse { $index }, GCD({ $first },{ $second }) : { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = La dernière réponse :
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [one] Une réponse avant celle-ci a aussi une note ; le panneau l’affiche.
        [many] { $count-digits } réponses avant celle-ci ont aussi des notes ; le panneau les affiche.
       *[other] { $count-digits } réponses avant celle-ci ont aussi des notes ; le panneau les affiche.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = une ligne vide
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before } puis { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
# En français : jamais « de » ou « à » juste devant ce nom (« de le saut de page »), ni d’accord qui dépend de son genre.
reading-character =
    { $name ->
        [blank] l’espace
        [tab] la tabulation
        [line-end] la fin de ligne
        [vertical-tab] la tabulation verticale
        [form-feed] le saut de page
        [carriage-return] le retour chariot
        [comma] la virgule
        [code] le caractère U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] L’espace
            [tab] La tabulation
            [line-end] La fin de ligne
            [vertical-tab] La tabulation verticale
            [form-feed] Le saut de page
            [carriage-return] Le retour chariot
            [comma] La virgule
            [code] Le caractère U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = Tu as tapé { $lines }.
reading-from-lines = Cette réponse vient de ces lignes : { $read } ; elle commence sur la ligne { $line }.
reading-from-line =
    { $part ->
        [rest] Cette réponse vient de { $read }, la fin de la ligne { $line }.
       *[part] Cette réponse vient de { $read }, une partie de la ligne { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcd a lu cette partie comme une paire écrite normalement.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } ressemble à un chiffre, mais pour gcd ce n’en est pas un : il n’a donc trouvé aucun nombre et a gardé { $earlier ->
        [yes] { $first } et { $second } de la paire précédente
       *[no] { $first } et { $second } (il n’y avait pas de paire avant, et gcd part de { $first })
    }.
reading-no-number =
    { $character } n’est pas un nombre : gcd n’a donc trouvé aucun nombre et a gardé { $earlier ->
        [yes] { $first } et { $second } de la paire précédente
       *[no] { $first } et { $second } (il n’y avait pas de paire avant, et gcd part de { $first })
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } sans chiffre après n’est pas un nombre : gcd n’a donc trouvé aucun nombre et a gardé { $first } et { $second } de la paire précédente ; il a laissé de côté le { $sign } et la saisie s’est terminée.
               *[no] { $sign } sans chiffre après n’est pas un nombre : gcd n’a donc trouvé aucun nombre et a gardé { $first } et { $second } de la paire précédente ; il a laissé de côté le { $sign } et sauté { $character }, qui le suivait.
            }
       *[no]
            { $ended ->
                [yes] { $sign } sans chiffre après n’est pas un nombre : gcd n’a donc trouvé aucun nombre et a gardé { $first } et { $second } (il n’y avait pas de paire avant, et gcd part de { $first }) ; il a laissé de côté le { $sign } et la saisie s’est terminée.
               *[no] { $sign } sans chiffre après n’est pas un nombre : gcd n’a donc trouvé aucun nombre et a gardé { $first } et { $second } (il n’y avait pas de paire avant, et gcd part de { $first }) ; il a laissé de côté le { $sign } et sauté { $character }, qui le suivait.
            }
    }
reading-no-comma-ended =
    La saisie s’est terminée après { $typed }, sans virgule : gcd a donc lu { $read } comme premier nombre et a gardé { $earlier ->
        [yes] { $second }, le second nombre de la paire précédente
       *[no] { $second } comme second nombre (il n’y avait pas de paire avant, et gcd part de { $second })
    }.
reading-no-comma =
    Juste après { $typed }, gcd a trouvé { $character } au lieu d’une virgule, et a écarté ce caractère : il a donc lu { $read } comme premier nombre et a gardé { $earlier ->
        [yes] { $second }, le second nombre de la paire précédente
       *[no] { $second } comme second nombre (il n’y avait pas de paire avant, et gcd part de { $second })
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    Après { $typed }, gcd a passé { $over }, puis a trouvé { $character } au lieu d’une virgule, et a écarté ce caractère : il a donc lu { $read } comme premier nombre et a gardé { $earlier ->
        [yes] { $second }, le second nombre de la paire précédente
       *[no] { $second } comme second nombre (il n’y avait pas de paire avant, et gcd part de { $second })
    }.
reading-comma-ended =
    La saisie s’est terminée après la virgule : gcd a donc lu { $read } comme premier nombre et a gardé { $earlier ->
        [yes] { $second }, le second nombre de la paire précédente
       *[no] { $second } comme second nombre (il n’y avait pas de paire avant, et gcd part de { $second })
    }.
reading-comma-no-number =
    Après la virgule vient { $character }, qui n’est pas un nombre : gcd a donc lu { $read } comme premier nombre et a gardé { $earlier ->
        [yes] { $second }, le second nombre de la paire précédente
       *[no] { $second } comme second nombre (il n’y avait pas de paire avant, et gcd part de { $second })
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] Après la virgule vient { $sign } sans chiffre après, qui n’est pas un nombre : gcd a donc lu { $read } comme premier nombre et a gardé { $second }, le second nombre de la paire précédente ; il a laissé de côté le { $sign } et la saisie s’est terminée.
               *[no] Après la virgule vient { $sign } sans chiffre après, qui n’est pas un nombre : gcd a donc lu { $read } comme premier nombre et a gardé { $second }, le second nombre de la paire précédente ; il a laissé de côté le { $sign } et sauté { $character }, qui le suivait.
            }
       *[no]
            { $ended ->
                [yes] Après la virgule vient { $sign } sans chiffre après, qui n’est pas un nombre : gcd a donc lu { $read } comme premier nombre et a gardé { $second } comme second nombre (il n’y avait pas de paire avant, et gcd part de { $second }) ; il a laissé de côté le { $sign } et la saisie s’est terminée.
               *[no] Après la virgule vient { $sign } sans chiffre après, qui n’est pas un nombre : gcd a donc lu { $read } comme premier nombre et a gardé { $second } comme second nombre (il n’y avait pas de paire avant, et gcd part de { $second }) ; il a laissé de côté le { $sign } et sauté { $character }, qui le suivait.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = La virgule après { $typed } est le caractère que gcd saute après chaque paire : ce qui la suit commence donc la paire suivante.
reading-skipped = Après chaque paire lue, gcd saute un caractère, quel qu’il soit : ici { $character }, après { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } ressemble à un chiffre, mais pour gcd ce n’en est pas un.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } sort de l’intervalle qui va de { $min } à { $max } : gcd a donc utilisé { $used }.
# $typed is a number as typed across two lines, quoted; $value the number gcd read.
reading-joined = La ligne précédente a été envoyée avec Ctrl-D, qui ne termine pas une ligne : gcd a donc continué sa lecture sur la suivante. Pour lui, { $typed } est un seul nombre, { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [one] Pour gcd, { $character } fait { $bytes } octet, et non un seul caractère : seuls les chiffres, les lettres sans accent et les signes simples font un octet chacun.
        [many] Pour gcd, { $character } fait { $bytes } octets, et non un seul caractère : seuls les chiffres, les lettres sans accent et les signes simples font un octet chacun.
       *[other] Pour gcd, { $character } fait { $bytes } octets, et non un seul caractère : seuls les chiffres, les lettres sans accent et les signes simples font un octet chacun.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] Il saute un octet à la fois, ici le premier des { $bytes }.
        [2] Il saute un octet à la fois, ici le deuxième des { $bytes }.
        [3] Il saute un octet à la fois, ici le troisième des { $bytes }.
       *[4] Il saute un octet à la fois, ici le quatrième des { $bytes }.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } vaut { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = gcd avait donc 0 et 0, et il s’est arrêté, car 0,0 l’arrête.
reading-zeros = Une paire de zéros arrête gcd.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = Il n’a jamais lu { $text }.
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd a lu les nombres de cette réponse d’une façon que cette page ne sait pas décrire.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd lit une paire comme deux nombres séparés par une virgule : tu voulais peut-être taper { $quoted }.
panel-meant-type = Taper { $line } dans la ligne de gcd
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = Calculer { $gcd } et { $lcm } de proche en proche

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, as the language's
# schools write it (a raised dot, ·, in some).
panel-times = ×
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
# En français : le point, car une croix « × » collée à l’inconnue x se lirait
# mal (1071 × x) ; les phrases du fichier écrivent déjà ce point.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
# En français : ÷, comme au collège et comme les phrases de Try it
# (12 ÷ 5 n’est pas un entier).
panel-divided = ÷

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = Les signes ne changent pas le PGCD : les calculs se font donc avec les valeurs absolues, { $larger } et { $smaller }.
euclid-zero = Tout entier divise 0 : le PGCD est donc la valeur absolue de l’autre nombre, { $result }.
euclid-one-division = La première division donne le reste 0 : { $smaller } divise { $larger }, donc le PGCD est { $result }.
euclid-last-remainder = Le reste 0 arrête les divisions ; le dernier reste non nul, { $result }, est le PGCD.
euclid-coprime-remainder = { $first } et { $second } sont premiers entre eux : leur dernier reste non nul est 1, donc leur seul diviseur commun positif est 1.
euclid-coprime-divisor = { $first } et { $second } sont premiers entre eux : leur PGCD est 1, donc leur seul diviseur commun positif est 1.
# For a pair typed smaller first.
euclid-larger-first = Diviser le plus petit nombre par le plus grand donne le quotient 0 ({ $smaller } = 0 × { $larger } + { $smaller }) et redonne la même paire, dans l’autre ordre : commencer par le plus grand, { $larger }, évite cette étape.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Pourquoi ça marche, et combien de divisions il faut
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = Tout entier divise 0 (0 vaut 0 fois n’importe quel nombre) : les diviseurs communs de { $larger } et de 0 sont donc simplement les diviseurs de { $larger }, et le plus grand d’entre eux est { $larger } lui-même.
why-down = Tout nombre qui divise à la fois { $a } et { $b } divise aussi { $a } − { $q } × { $b } = { $r } : s’il est contenu un nombre entier de fois dans chacun d’eux, il l’est aussi dans ce qui reste de l’un quand on lui retire l’autre.
why-back = Et dans l’autre sens : tout nombre qui divise { $b } et { $r } divise aussi { $q } × { $b } + { $r } = { $a }.
why-same = Donc { $a } et { $b } ont exactement les mêmes diviseurs communs que { $b } et { $r }, et le même PGCD. Chaque division le garde, tandis que les nombres diminuent, jusqu’au reste 0 : alors le dernier diviseur, { $result }, se divise lui-même et divise 0, et aucun nombre plus grand ne divise { $result } : c’est donc le PGCD.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest.
lame-took =
    { $divisions ->
        [0] Cette réponse n’a demandé aucune division. Parmi les paires que gcd accepte, le plus grand nombre de divisions est { $most }, pour { $slowest } et { $next } (avec n’importe quels signes, dans n’importe quel ordre), deux nombres de Fibonacci consécutifs, chacun étant la somme des deux précédents (1, 1, 2, 3, 5, 8, 13, …).
        [one] Cette réponse a demandé { $divisions } division. Parmi les paires que gcd accepte, le plus grand nombre de divisions est { $most }, pour { $slowest } et { $next } (avec n’importe quels signes, dans n’importe quel ordre), deux nombres de Fibonacci consécutifs, chacun étant la somme des deux précédents (1, 1, 2, 3, 5, 8, 13, …).
        [many] Cette réponse a demandé { $divisions } divisions. Parmi les paires que gcd accepte, le plus grand nombre de divisions est { $most }, pour { $slowest } et { $next } (avec n’importe quels signes, dans n’importe quel ordre), deux nombres de Fibonacci consécutifs, chacun étant la somme des deux précédents (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Cette réponse a demandé { $divisions } divisions. Parmi les paires que gcd accepte, le plus grand nombre de divisions est { $most }, pour { $slowest } et { $next } (avec n’importe quels signes, dans n’importe quel ordre), deux nombres de Fibonacci consécutifs, chacun étant la somme des deux précédents (1, 1, 2, 3, 5, 8, 13, …).
    }
lame-bound =
    { NUMBER($index, type: "ordinal") ->
        [one] Avec eux, chaque quotient sauf le dernier vaut 1 : les nombres diminuent donc le plus lentement possible. Lamé a montré que, si une paire demande n divisions, avec n supérieur ou égal à { $from }, le plus grand de ses deux nombres est au moins égal au (n + 2)-ième nombre de Fibonacci ; { $more } divisions demanderaient donc le { $index }er, { $fibonacci }, qui dépasse { $largest }, la plus grande valeur absolue que gcd lit.
       *[other] Avec eux, chaque quotient sauf le dernier vaut 1 : les nombres diminuent donc le plus lentement possible. Lamé a montré que, si une paire demande n divisions, avec n supérieur ou égal à { $from }, le plus grand de ses deux nombres est au moins égal au (n + 2)-ième nombre de Fibonacci ; { $more } divisions demanderaient donc le { $index }e, { $fibonacci }, qui dépasse { $largest }, la plus grande valeur absolue que gcd lit.
    }
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
# En français : $index est un ordinal (1er, puis 2e, 3e…) ; les catégories ordinales du français sont one et other.
lame-this-pair =
    { NUMBER($index, type: "ordinal") ->
        [one] Avec { $divisions } divisions, le plus grand des deux nombres doit être au moins égal au { $index }er nombre de Fibonacci, { $fibonacci } : ici, c’est { $larger }.
       *[other] Avec { $divisions } divisions, le plus grand des deux nombres doit être au moins égal au { $index }e nombre de Fibonacci, { $fibonacci } : ici, c’est { $larger }.
    }
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] Avec 1 division, les deux nombres valent { $larger }, et un nombre se divise exactement lui-même ; cela arrive à toutes les tailles, jusqu’à 1 et 1 : la règle ne commence donc qu’à { $from } divisions.
       *[no] Avec 1 division, le plus petit nombre, { $smaller }, divise exactement le plus grand, { $larger } ; cela arrive à toutes les tailles, jusqu’à 1 et 1 : la règle ne commence donc qu’à { $from } divisions.
    }
section-picture = La figure d’Euclide
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = Rien à dessiner : { $reason }.
picture-schematic = Figure schématique, pas à l’échelle : { $reason }.
picture-no-area = un rectangle de { $width } sur { $height } n’a pas d’aire
picture-too-small = des carrés de côté { $result } seraient trop petits pour être vus à côté d’une longueur de { $width }
picture-cut = Un rectangle de { $width } sur { $height } découpé en carrés : { $bands }.
picture-cut-magnitudes = Un rectangle de { $width } sur { $height }, d’après les valeurs absolues de { $first } et { $second }, découpé en carrés : { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [one] { $count } carré de côté { $size }
        [many] { $count } carrés de côté { $size }
       *[other] { $count } carrés de côté { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } de côté { $size }
picture-square = Le carré de côté { $result } donne le PGCD : on peut en aligner un nombre entier le long de chaque côté.
picture-smallest-square = Le plus petit carré, de côté { $result }, donne le PGCD : on peut en aligner un nombre entier le long de chaque côté.
section-bezout = L’identité de Bézout
bezout-lead = Le PGCD s’écrit comme une somme des deux nombres, chacun multiplié par un entier :
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = Avec un 0, il n’y a aucune division à remonter : le PGCD, { $larger }, c’est { $larger } pris une fois, et 0 peut avoir n’importe quel coefficient, ici 0.
bezout-equal = { $smaller } se divise lui-même, donc le PGCD est { $smaller } : le second nombre pris une fois, et le premier pas du tout.
bezout-one-division = { $smaller } divise { $larger }, donc le PGCD est { $smaller } pris une fois, et { $larger } pas du tout.
bezout-rows = Chaque ligne remplace un reste par ce qu’il vaut d’après la division qui l’a donné, en remontant depuis la dernière division dont le reste n’est pas nul, jusqu’à ce qu’il ne reste plus que { $one } et { $other }.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } vaut { $minus }·{ $magnitude }, donc son coefficient change de signe : { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] Le premier nombre, { $number }, vaut { $minus }·{ $magnitude }, donc son coefficient change de signe : { $product } = { $magnitude }·{ $other }.
       *[second] Le second nombre, { $number }, vaut { $minus }·{ $magnitude }, donc son coefficient change de signe : { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Méthode
bezout-back = Remontée des divisions
bezout-table = Tableau (s et t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = les restes : les deux premières lignes contiennent { $larger } et { $smaller } eux-mêmes ; chaque ligne suivante contient le reste de la division de la ligne deux rangs au-dessus par la ligne juste au-dessus.
table-q = le quotient de cette division : combien de fois la ligne juste au-dessus tient dans la ligne deux rangs au-dessus.
table-s = combien de fois { $larger } est pris dans le reste de la ligne : 1, puis 0, puis chaque s est le s deux rangs au-dessus moins q fois le s juste au-dessus.
table-t = combien de fois { $smaller } est pris, calculé comme s, à partir de 0 et 1 : dans chaque ligne, r = s·{ $larger } + t·{ $smaller }.
table-zero = Avec un 0, il n’y a aucune division : la première ligne, { $row }, donne déjà le PGCD.
table-answer = La dernière ligne dont le reste n’est pas nul contient le PGCD, { $result }, avec ses s et t : { $row }.
table-sign = Le tableau travaille avec { $magnitude }, la valeur absolue de { $number } ; comme { $number } vaut { $minus }·{ $magnitude }, son coefficient est celui du tableau, avec le signe contraire : { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = Le tableau de l’algorithme d’Euclide étendu
section-inverses = Inverses modulaires
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } et { $second } sont premiers entre eux : chacun a donc un inverse modulo la valeur absolue de l’autre, c’est-à-dire un nombre qui, multiplié par lui, donne 1 de plus qu’un multiple de ce modulo.
inverse-mod-0 = Modulo 0, ≡ veut dire « égal » : l’inverse est donc l’entier x tel que { $factor }·x = 1, c’est-à-dire { $number } lui-même.
inverse-mod-1 = Modulo 1, tout entier est ≡ 0, et 1 aussi : de 0 à m−1, il n’y a donc que 0, et { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }) : les deux ont donc le même inverse.
inverse-found = L’identité de Bézout donne { $product }, qui vaut 1 de plus qu’un multiple de { $modulus }.
inverse-found-moved = L’identité de Bézout donne { $product }, qui vaut 1 de plus qu’un multiple de { $modulus } ; { $inverse } = { $step } est le même modulo { $modulus }, et il est compris entre 0 et { $top }.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Vérification : { $check }.
inverse-top = { $modulus }, la valeur absolue de −2147483648, vaut 2³¹, un de plus que le plus grand nombre que gcd lit : on calcule modulo { $modulus } comme avec n’importe quel autre nombre.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = Aucun des deux n’a d’inverse modulo l’autre : modulo 0, ≡ veut dire « égal », et { $factor }·x ne vaut jamais 1 ; modulo { $divisor }, 0·x vaut toujours 0, jamais 1 de plus qu’un multiple de { $divisor }.
inverse-none = Aucun des deux n’a d’inverse modulo l’autre : { $a }·x + { $b }·y est toujours un multiple de { $divisor }, leur PGCD, donc { $a }·x ne vaut jamais 1 de plus qu’un multiple de { $second }, et { $b }·y jamais 1 de plus qu’un multiple de { $first }.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } contient un espace entre ses chiffres : ici, un entier s’écrit avec tous ses chiffres collés, sans espace.
whole-number-point = { $quoted } contient un point, comme un nombre décimal : un entier s’écrit seulement avec des chiffres.
whole-number-not = { $quoted } n’est pas un entier écrit en chiffres.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = Résoudre a·x + b·y = c
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, le signe de c
equation-c-bound = Un entier d’au plus { $digits } chiffres.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } Pour c, tape des chiffres, avec un signe moins devant si c est négatif, par exemple 12 ou −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c peut avoir au plus { $digits } chiffres ; celui-ci en a { $typed }, et ses solutions seraient trop longues à lire.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } n’a pas de solution en nombres entiers : { $termA } et { $termB } sont tous deux des multiples de { $divisor }, leur somme aussi, mais { $c } n’en est pas un.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor } divise { $c } : les coefficients de Bézout x = { $x } et y = { $y }, multipliés chacun par { $c }/{ $divisor } = { $times }, donnent une solution.
equation-every = Toutes les solutions, pour tout entier k : x et y varient d’écarts qui se compensent, { $cancel } = 0, et aucun autre écart ne convient.
section-lcm = Le plus petit commun multiple (PPCM)
section-primes = Par la décomposition en facteurs premiers
section-chain = Plus de deux nombres
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = Le seul multiple de 0 est 0 : c’est donc le seul multiple commun de 0 et { $other }, et le plus petit.
lcm-why = { $product } est un multiple commun de { $first } et de { $second } ; divisé par leur PGCD, { $divisor }, il donne le plus petit, leur PPCM.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 n’a pas de décomposition : tout nombre divise 0
primes-one = 1 n’a pas de facteur premier : le produit vide vaut 1
primes-prime = { $number } est premier
primes-signs = Les signes ne changent pas le PGCD : on décompose donc les valeurs absolues, { $first } et { $second }.
primes-with-zero = Comme tout nombre divise 0, le PGCD est l’autre valeur absolue, { $result }.
primes-none-shared = { $first } et { $second } n’ont aucun facteur premier commun : le PGCD est donc le produit vide, 1.
primes-shared = On multiplie les facteurs premiers communs, chacun avec le plus petit de ses deux exposants, et on obtient le PGCD : { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, et de même pour le PPCM : chaque paire est tapée dans la ligne de gcd, qui y répond.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Nombres :{ " " }
chain-go = Calculer
chain-bound = De deux à { $most } entiers séparés par des virgules, chacun entre { $min } et { $max }.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } sort de l’intervalle de { $min } à { $max }, celui des nombres que gcd accepte : on ne peut donc pas le demander à gcd.
chain-too-few = Tape au moins deux nombres, séparés par des virgules.
chain-too-many = Tape au plus { $most } nombres.
chain-all-zero = Ici, tous les nombres valent 0, et tout entier divise 0 : il n’y a donc pas de PGCD (et 0,0 arrête gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd répond aux paires, l’une après l’autre.
chain-summary = { $gcd } et { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result } : la page a tapé { $typed } dans la ligne de gcd, et gcd a affiché { $line }.
        [signed] { $pair } = { $result } : { $number } dépasse de 1 ce que gcd accepte, donc la page a tapé { $typed }, car −2147483648 a la même valeur absolue et les signes ne changent pas un PGCD ; gcd a affiché { $line }.
        [again] { $pair } = { $result } : gcd a déjà affiché { $line } plus haut.
        [page] { $pair } = { $result } : { $number } dépasse les 32 bits des nombres que gcd accepte, donc la page a fait ce calcul elle-même, avec les mêmes divisions.
       *[zeros] { $pair } : la page n’a pas tapé 0,0, qui arrête gcd. Tout entier divise 0, donc le calcul continue avec 0.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0 : le seul multiple de 0 est 0.
chain-by-page = Pour le PPCM, la page a calculé elle-même les PGCD qui dépassent les 32 bits de gcd ; gcd a répondu à toutes les autres paires.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd n’a donné aucune réponse à { $typed } : le calcul s’arrête donc là, et la console dit pourquoi. Relance le calcul quand gcd tourne à nouveau.
chain-other-answer = La réponse suivante de gcd a été { $line }, et non une réponse à { $typed }, car il avait déjà lu une partie d’une paire : le calcul s’arrête donc là. Termine cette paire dans la ligne de gcd, puis relance le calcul.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button.
large-type = Texte plus grand
    .title = Alt-L

## Practice: the tally of pairs worked out on this device.

tally-none = Aucune paire calculée pour l’instant sur cet appareil.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
        [one] Paire calculée sur cet appareil : { $worked-digits }, dont { $alone } sans aide.
        [many] Paires calculées sur cet appareil : { $worked-digits }, dont { $alone } sans aide.
       *[other] Paires calculées sur cet appareil : { $worked-digits }, dont { $alone } sans aide.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Pas à pas
# Lets a learner work out the answer's parts and checks each.
modes-try = À toi de jouer

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Pas à pas
walk-back = ← Précédente
    .aria-label = Étape précédente
walk-next = Suivante →
    .aria-label = Étape suivante
walk-leave = Quitter
    .aria-label = Quitter le pas à pas
# $step is the step shown, $steps how many the walk has.
walk-count = Étape { $step } sur { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [one] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carré de côté { $divisor }, et il reste une bande de largeur { $remainder }.
        [many] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor }, et il reste une bande de largeur { $remainder }.
       *[other] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor }, et il reste une bande de largeur { $remainder }.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [one] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carré de côté { $divisor }, et il reste une bande de largeur { $remainder } ; dans le tableau, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } et t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, donc { $remainder } = { $sum }.
        [many] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor }, et il reste une bande de largeur { $remainder } ; dans le tableau, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } et t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, donc { $remainder } = { $sum }.
       *[other] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor }, et il reste une bande de largeur { $remainder } ; dans le tableau, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } et t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, donc { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [one] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carré de côté { $divisor } remplit exactement ce qui reste du rectangle, donc le dernier diviseur, { $divisor }, est le PGCD.
        [many] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor } remplissent exactement ce qui reste du rectangle, donc le dernier diviseur, { $divisor }, est le PGCD.
       *[other] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor } remplissent exactement ce qui reste du rectangle, donc le dernier diviseur, { $divisor }, est le PGCD.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [one] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carré de côté { $divisor } remplit exactement ce qui reste du rectangle, donc le dernier diviseur, { $divisor }, est le PGCD ; dans le tableau, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } et t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, donc { $remainder } = { $sum }.
        [many] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor } remplissent exactement ce qui reste du rectangle, donc le dernier diviseur, { $divisor }, est le PGCD ; dans le tableau, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } et t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, donc { $remainder } = { $sum }.
       *[other] Division { $index } sur { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder } : { $quotient } carrés de côté { $divisor } remplissent exactement ce qui reste du rectangle, donc le dernier diviseur, { $divisor }, est le PGCD ; dans le tableau, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } et t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, donc { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Remontée, ligne { $row } sur { $rows } : { $dividend } = { $quotient } × { $divisor } + 0 ne laisse pas de reste, donc { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Remontée, ligne { $row } sur { $rows } : dans la division { $division }, { $dividend } = { $quotient } × { $divisor } + { $remainder }, on isole le reste : { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Remontée, ligne { $row } sur { $rows } : on remplace { $remainder } par { $dividend } − { $quotient }·{ $divisor }, tiré de la division { $division } : { $gcd } = { $sum }, et il ne reste plus que les deux nombres de départ.
       *[before] Remontée, ligne { $row } sur { $rows } : on remplace { $remainder } par { $dividend } − { $quotient }·{ $divisor }, tiré de la division { $division } : { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = Le PGCD est donc { $gcd }, comme l’a affiché gcd ; dans l’ordre et avec les signes de la paire, l’identité de Bézout s’écrit { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = Avec un 0, il n’y a aucune division : tout entier divise 0, donc le PGCD est { $gcd }, et { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = À toi de jouer
# The heading over the choice of the part of the answer to try.
try-legend = Partie à essayer
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Vérifier
try-show = Montrer cette étape
try-none = Il n’y en a pas
# Once the divisions are done: go on to the working back, or end the try.
try-choose = Les divisions sont terminées. Remonte-les jusqu’à l’identité de Bézout, ou arrête-toi ici.
try-go-on = Remonter jusqu’à l’identité de Bézout
try-finish = Terminer
# Under the try: start the same part afresh, or leave Try it.
try-again = Réessayer
try-leave = Quitter
    .aria-label = Quitter « À toi de jouer »
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] Les calculs montrés
       *[yours] Tes calculs
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (montré)
try-done-after =
    { $tries ->
        [one] { $step } (après { $tries } erreur)
        [many] { $step } (après { $tries } erreurs)
       *[other] { $step } (après { $tries } erreurs)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Terminé : les calculs, à côté de la réponse affichée par gcd.
       *[yours] Terminé : tes calculs, à côté de la réponse affichée par gcd.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd a affiché : <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = quotient de la division { $division }
    .enter = Saisis le quotient.
try-field-remainder = reste de la division { $division }
    .enter = Saisis le reste.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] premier coefficient de { $number } à la ligne { $row } de la remontée
        [second] second coefficient de { $number } à la ligne { $row } de la remontée
       *[only] coefficient de { $number } à la ligne { $row } de la remontée
    }
    .sign =
        { $place ->
            [first] +/−, le signe du premier coefficient de { $number } à la ligne { $row } de la remontée
            [second] +/−, le signe du second coefficient de { $number } à la ligne { $row } de la remontée
           *[only] +/−, le signe du coefficient de { $number } à la ligne { $row } de la remontée
        }
    .enter = Saisis le coefficient de { $number }.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $column } à la ligne { $row }
    .sign = +/−, le signe de { $column } à la ligne { $row }
    .enter = Saisis la valeur de { $column }.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } dans { $equation }
    .sign = +/−, le signe de { $unknown } dans { $equation }
    .enter = Saisis la valeur de { $unknown }.
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = écart de { $unknown } entre deux solutions qui se suivent
    .sign = +/−, le signe de l’écart de { $unknown } entre deux solutions qui se suivent
    .enter = Saisis l’écart de { $unknown }.
# The inverse of $number modulo $modulus.
try-field-inverse = inverse de { $number } modulo { $modulus }
    .enter = Saisis l’inverse de { $number } modulo { $modulus }.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = facteur premier de { $number }, ligne { $rung } de la décomposition { $ladder }
    .enter = Saisis le facteur premier de { $number }.
try-field-other = autre facteur de { $number }, ligne { $rung } de la décomposition { $ladder }
    .enter = Saisis l’autre facteur de { $number }.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = PGCD de { $a } et { $b }
    .enter = Saisis le PGCD.
try-field-lcm = PPCM de { $a } et { $b }
    .enter = Saisis le PPCM.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = Les divisions
try-part-table = Le tableau
try-part-inverse = Les inverses
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Facteurs premiers et PPCM
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = L’étape : { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] Division { $index } : divise le plus grand nombre, { $dividend }, par le plus petit, { $divisor }.
       *[later] Division { $index } : divise { $dividend } par { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = C’est juste : { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = C’est juste : { $division }, et le reste 0 arrête les divisions : le dernier diviseur, { $divisor }, est le PGCD.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] Indice : divise le plus grand nombre, { $dividend }, par le plus petit, { $divisor } : le quotient est le nombre de fois que { $divisor } tient en entier dans { $dividend }.
       *[later] Indice : divise { $dividend }, le diviseur précédent, par { $divisor }, le reste précédent : le quotient est le nombre de fois que { $divisor } tient en entier dans { $dividend }.
    }
try-division-hint-rule = Indice : le quotient est le plus grand entier dont le produit par { $divisor } ne dépasse pas { $dividend }, et le reste est ce qu’il reste de { $dividend } une fois ce produit enlevé : supérieur ou égal à 0 et plus petit que { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Remontée : écris { $gcd } à l’aide de { $a } et de { $b }, chacun multiplié par un entier.
# The first row: that division turned round.
try-back-ask-first = Remontée, ligne 1 : réécris { $division } pour isoler { $gcd }.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Remontée, ligne { $row } : remplace { $remainder } par { $put }.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = C’est juste : { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, et non { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = Indice : { $division } ne laisse pas de reste, donc { $gcd }, le PGCD, est l’un des deux nombres.
try-back-hint-only-rule = Indice : { $gcd }, c’est { $gcd } pris une fois ; l’autre nombre peut n’être pris aucune fois.
try-back-hint-first-where = Indice : { $gcd } est le reste de la division { $step }, { $division }.
try-back-hint-first-rule = Indice : quand on isole le reste d’une division, on l’écrit comme le dividende pris une fois, moins le quotient fois le diviseur ; écris cela avec un coefficient pour chacun des deux nombres.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = Indice : le { $remainder } de la ligne du dessus est le reste de la division { $step }, { $division }.
try-back-hint-put-rule = Indice : isole le reste de cette division pour écrire { $remainder } avec { $dividend } et { $divisor }, remplace { $remainder } par cette expression dans la ligne du dessus, puis regroupe les termes qui portent sur un même nombre.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = Il n’y a aucune division à faire : tout entier divise 0, donc le PGCD est { $gcd }, et gcd a affiché { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] Le dernier diviseur, { $divisor }, est bien la réponse affichée par gcd.
       *[yours] Ton dernier diviseur, { $divisor }, est bien la réponse affichée par gcd.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] Le dernier diviseur, { $divisor }, n’est pas la réponse de gcd, { $printed }.
       *[yours] Ton dernier diviseur, { $divisor }, n’est pas la réponse de gcd, { $printed }.
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = Divisions faites : { $done } sur { $count } ; gcd a affiché { $printed }.
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] Dans l’ordre et avec les signes de la paire, la dernière ligne donne { $identity }.
       *[yours] Dans l’ordre et avec les signes de la paire, ta dernière ligne donne { $identity }.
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
        [table] Pour q et r, un quotient n’est jamais négatif ici : il compte combien de fois { $divisor } tient en entier dans { $dividend }.
       *[division] Ici, un quotient n’est jamais négatif : il compte combien de fois { $divisor } tient en entier dans { $dividend }.
    }
try-division-negative-remainder =
    { $where ->
        [table] Pour q et r, un reste n’est jamais négatif : c’est ce qui reste, supérieur ou égal à 0 et plus petit que { $divisor }.
       *[division] Un reste n’est jamais négatif : c’est ce qui reste, supérieur ou égal à 0 et plus petit que { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] Pour q et r, { $quotient } × { $divisor } = { $product }, ce qui dépasse { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, ce qui dépasse { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] Pour q et r, { $quotient } × { $divisor } = { $product }, et { $product } + { $remainder } = { $made }, et non { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, et { $product } + { $remainder } = { $made }, et non { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] Pour q et r, { $quotient } × { $divisor } = { $product }, et { $product } + { $remainder } = { $made }, mais { $remainder } n’est pas plus petit que { $divisor }.
       *[division] { $quotient } × { $divisor } = { $product }, et { $product } + { $remainder } = { $made }, mais { $remainder } n’est pas plus petit que { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = Ligne { $row } : les lignes du dessus contiennent { $before }, puis { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = Tes valeurs donnent bien { $sum }, mais les s et t d’une ligne se calculent à partir des deux lignes du dessus, comme son r.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = Dans chaque ligne, r = s·{ $a } + t·{ $b } ; ici { $sum }, et non { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = C’est juste : { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = C’est juste : { $entries }, et le reste 0 termine le tableau : la ligne du dessus donne le PGCD, avec ses s et t.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = Indice : divise { $dividend } par { $divisor } : q est le nombre de fois que { $divisor } tient en entier dans { $dividend } ; s et t se calculent à partir des deux lignes du dessus, comme r.
try-table-hint-rule = Indice : q est le plus grand entier dont le produit par { $divisor } ne dépasse pas { $dividend }, et r est ce qu’il reste de { $dividend } une fois ce produit enlevé : supérieur ou égal à 0 et plus petit que { $divisor } ; chacun de r, s et t est celui de deux lignes plus haut moins q fois celui de la ligne juste au-dessus.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = Avec un 0, il n’y a aucune division : la première ligne, { $row }, contient le PGCD, et gcd a affiché { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] La dernière ligne dont le reste n’est pas nul contient { $r }, la réponse affichée par gcd, avec { $s } et { $t }.
       *[yours] Ta dernière ligne dont le reste n’est pas nul contient { $r }, la réponse affichée par gcd, avec { $s } et { $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] La dernière ligne dont le reste n’est pas nul contient { $r }, avec { $s } et { $t }, et non la réponse de gcd, { $printed }.
       *[yours] Ta dernière ligne dont le reste n’est pas nul contient { $r }, avec { $s } et { $t }, et non la réponse de gcd, { $printed }.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = Dans l’ordre et avec les signes de la paire : { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = Inverse { $index } : trouve le nombre x, de 0 à { $top }, tel que { $factor }·x vaille 1 de plus qu’un multiple de { $modulus }.
# $left is what the product leaves over.
try-inverse-not-one = { $product } : il reste { $left }, et non 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product } : { $x } est donc aussi un inverse, mais celui qui est demandé est entre 0 et { $top }.
try-inverse-right = C’est juste : { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = Indice : regarde l’identité de Bézout pour { $number } et { $modulus }, en remontant les divisions ou avec le tableau.
try-inverse-hint-rule = Indice : l’identité de Bézout donne des entiers x et y tels que { $factor }·x + { $modulus }·y = 1, donc { $factor }·x vaut 1 de plus qu’un multiple de { $modulus }. Ramène ce x entre 0 et { $top } en ajoutant ou en retirant { $modulus }.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd a affiché { $gcd } : les deux nombres sont premiers entre eux, donc chacun a un inverse modulo la valeur absolue de l’autre.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] L’inverse de { $number } modulo { $modulus } : { $x }, car { $product }.
       *[yours] Ton inverse de { $number } modulo { $modulus } : { $x }, car { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = Trouve des entiers x et y tels que { $sum } = { $c }, ou dis qu’il n’y en a pas.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = il n’existe pas d’entiers x et y tels que { $sum } = { $c } : le PGCD de { $a } et { $b } ne divise pas { $c }
try-equation-right = C’est juste : { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, et non { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = Si, il y en a : le PGCD de { $a } et { $b } divise { $c }.
try-equation-right-none = C’est juste : il n’y en a pas. { $sum } est toujours un multiple du PGCD de { $a } et { $b }, et { $c } n’en est pas un.
try-equation-hint-where = Indice : regarde le PGCD de { $a } et { $b }, et leur identité de Bézout, en remontant les divisions ou avec le tableau.
try-equation-hint-rule = Indice : { $sum } est toujours un multiple du PGCD de { $a } et { $b }, et l’identité de Bézout donne des x et y pour lesquels cette somme vaut exactement ce PGCD. Donc, quand ce PGCD divise { $c }, les x et y de Bézout, multipliés par le quotient de { $c } par ce PGCD, donnent une solution ; quand il ne le divise pas, il n’y en a aucune.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Toutes les solutions : à partir de x = { $x } et y = { $y }, donne l’écart en x et l’écart en y qui, pour tout entier k, mènent à toutes les autres solutions, et seulement à elles.
try-every-not-zero = { $put } = { $made }, et non 0 : chaque écart changerait la somme de { $made }.
try-every-zero-steps = { $put } = { $made }, mais avec des écarts de 0, x et y ne changent jamais.
try-every-smaller = { $put } = { $made } : ces écarts gardent bien la somme, mais des écarts plus petits la gardent aussi, et les solutions entre les deux sont oubliées.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = C’est juste : toutes les solutions sont { $every }, pour tout entier k.
try-every-hint-where = Indice : un écart en x et un écart en y, pris ensemble, doivent laisser { $sum } inchangé.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = Indice : des écarts qui se compensent donnent { $factorA }·(écart de x) + { $factorB }·(écart de y) = 0 : divise { $a } et { $b } par leur PGCD, échange les deux résultats, et change le signe de l’un d’eux.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd a affiché { $printed }, qui ne divise pas { $c } : il n’y a donc pas de solution.
try-equation-closing-none-said =
    { $whose ->
        [shown] Il n’y en a pas, comme le dit l’étape montrée.
       *[yours] Il n’y en a pas, comme tu l’as dit.
    }
try-equation-closing-some = gcd a affiché { $printed }, qui divise { $c } : il y a donc des solutions.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] La solution : { $solution }.
       *[yours] Ta solution : { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Toutes les solutions, montrées : { $every }.
       *[yours] Toutes les solutions, comme tu les as écrites : { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] Décomposition de { $magnitude }, la valeur absolue de { $signed } : à chaque ligne, écris ce qui reste comme le produit d’un nombre premier et d’un autre entier, jusqu’à ce qu’il reste 1. Ligne 1 : { $number }.
       *[no] Décomposition de { $magnitude } : à chaque ligne, écris ce qui reste comme le produit d’un nombre premier et d’un autre entier, jusqu’à ce qu’il reste 1. Ligne 1 : { $number }.
    }
# A later rung, number $rung.
try-rung-ask = Décomposition de { $magnitude }, ligne { $rung } : { $number }.
try-rung-not-prime = { $prime } n’est pas un nombre premier : un nombre premier est un entier plus grand que 1 dont les seuls diviseurs sont 1 et lui-même.
try-rung-not-factor = { $prime } n’est pas un diviseur de { $number } : { $number } ÷ { $prime } n’est pas un entier.
try-rung-divides-not-prime = { $prime } divise { $number }, mais { $prime } n’est pas premier : il a un diviseur autre que 1 et lui-même.
try-rung-not-product = { $prime } × { $other } = { $product }, et non { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = C’est juste : { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = C’est juste : { $rungWritten }, et 1 termine la décomposition : { $magnitude } = { $factors }.
try-rung-hint-where = Indice : essaie de diviser { $number } par chaque nombre premier, l’un après l’autre, en commençant par le plus petit.
try-rung-hint-rule = Indice : le premier nombre premier qui divise { $number } sans reste est un facteur premier, et l’autre facteur est { $number } divisé par lui. Si aucun nombre premier inférieur ou égal à la racine carrée de { $number } ne le divise, { $number } est lui-même premier, et l’autre facteur est 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = Calcule le PGCD de { $a } et de { $b } à partir de leurs deux décompositions.
try-end-ask-lcm = Calcule le PPCM de { $a } et de { $b } à partir de leurs deux décompositions.
try-end-not-positive-gcd = { $value } n’est pas positif, alors que le PGCD de { $a } et { $b } l’est.
try-end-not-positive-lcm = { $value } n’est pas positif, alors que le PPCM de { $a } et { $b } l’est.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } n’est pas un diviseur de { $number } : { $number } ÷ { $value } n’est pas un entier.
try-end-not-multiple = { $value } n’est pas un multiple de { $number } : { $value } ÷ { $number } n’est pas un entier.
try-end-not-greatest = { $value } divise à la fois { $a } et { $b }, mais ce n’est pas le plus grand diviseur commun : il oublie un facteur premier présent dans les deux décompositions, ou il le prend moins de fois que les deux décompositions.
try-end-not-least = { $value } est un multiple de { $a } et de { $b }, mais pas le plus petit : il prend un facteur premier plus de fois que chacune des deux décompositions, ou un facteur qui n’est dans aucune.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = C’est juste : { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = C’est juste : { $endWritten } = { $factors }.
try-end-hint-gcd-where = Indice : cherche les facteurs premiers présents dans les deux décompositions.
try-end-hint-gcd-rule = Indice : prends chaque facteur premier présent dans les deux décompositions, autant de fois que dans celle qui en a le moins, et multiplie-les ; s’il n’y en a aucun en commun, le PGCD est 1.
try-end-hint-lcm-where = Indice : regarde tous les facteurs premiers présents dans l’une ou l’autre décomposition.
try-end-hint-lcm-rule = Indice : prends chaque facteur premier présent dans l’une ou l’autre décomposition, autant de fois que dans celle qui en a le plus, et multiplie-les.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1 n’a pas de facteur premier : sa décomposition n’a aucune ligne.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = Décomposition de { $magnitude } : lignes faites, { $done } sur { $rungs }.
try-primes-closing-ladder =
    { $whose ->
        [shown] La décomposition de { $magnitude } : { $magnitude } = { $factors }.
       *[yours] Ta décomposition de { $magnitude } : { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] Le PGCD, { $value }, est bien la réponse affichée par gcd, { $printed }.
       *[yours] Ton PGCD, { $value }, est bien la réponse affichée par gcd, { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] Le PGCD, { $value }, n’est pas la réponse de gcd, { $printed }.
       *[yours] Ton PGCD, { $value }, n’est pas la réponse de gcd, { $printed }.
    }
try-primes-closing-printed = gcd a affiché { $printed }.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] Le PPCM : { $value } ; à partir de la réponse de gcd, { $a } × { $b } ÷ { $printed } = { $made }.
       *[yours] Ton PPCM : { $value } ; à partir de la réponse de gcd, { $a } × { $b } ÷ { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Entraînement
# Over the levels' buttons.
practice-levels = Niveau
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] Peu de divisions
        [more] Plus de divisions
       *[most] Beaucoup de divisions
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } (de { $least } à { $most }), avec signes et zéros
        [signs] { $name } (de { $least } à { $most }), avec signes
       *[none] { $name } (de { $least } à { $most })
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } Le bouton { practice-next } en donne une du niveau choisi.
# Why a link gives no pairs.
practice-link-damaged = Le lien est abîmé : il ne donne donc aucune paire.
practice-link-empty = Le lien ne contient aucune paire pour s’entraîner.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = Le lien ne donne aucune paire : { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } n’est pas formé de deux entiers séparés par une virgule, comme 12,18.
practice-pair-past = { $quoted } contient un nombre qui sort de ce que gcd lit, de { $min } à { $max }.
practice-pair-zeros = 0,0 n’a pas de PGCD : cette paire arrête la saisie de gcd.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [one] Une partie du lien a été laissée de côté : { $wrong }
        [many] { $count } parties du lien ont été laissées de côté ; la première : { $wrong }
       *[other] { $count } parties du lien ont été laissées de côté ; la première : { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [one] Le lien contient plus de { $most } paires : la dernière a donc été laissée de côté.
        [many] Le lien contient plus de { $most } paires : les { $count } dernières ont donc été laissées de côté.
       *[other] Le lien contient plus de { $most } paires : les { $count } dernières ont donc été laissées de côté.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] Une paire avec peu de divisions :
        [more] Une paire avec plus de divisions :
       *[most] Une paire avec beaucoup de divisions :
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] C’était la dernière paire du lien. Une paire avec peu de divisions :
        [more] C’était la dernière paire du lien. Une paire avec plus de divisions :
       *[most] C’était la dernière paire du lien. Une paire avec beaucoup de divisions :
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Paire { $index } sur les { $count } du lien :
# $pair is the pair, as pair-asked writes it.
practice-work-out = Calcule { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = L’un des deux nombres est 0. Combien vaut { $pair } ?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = PGCD
    .enter = Saisis le PGCD.
practice-zero-show = Montrer la réponse
practice-zero-not-whole = Ce n’est pas un nombre entier.
practice-zero-right = C’est juste : tout entier divise 0, donc { $pair } = { $value }, le plus grand diviseur de { $other }.
practice-zero-not-positive = Un PGCD vaut au moins 1.
practice-zero-not-divisor = { $value } ne divise pas { $other }.
practice-zero-not-greatest = { $value } divise à la fois 0 et { $other }, mais ce n’est pas le plus grand nombre qui les divise tous les deux.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = Indice : regarde quels entiers divisent 0.
practice-zero-hint-rule = Indice : 0 = 0 { panel-times } n pour tout entier n, donc tout entier divise 0, et les diviseurs communs de 0 et de { $other } sont les diviseurs de { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = La réponse : tout entier divise 0, donc { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd n’a donné aucune réponse : la console dit pourquoi.
practice-printed = gcd a affiché : <code>{ $answer }</code>
practice-next = Paire suivante
practice-leave = Quitter l’entraînement
# The button that sets the tally, beside it, back to none.
practice-reset = Remettre à zéro
    .aria-label = Remettre le compteur à zéro

## Practice: a teacher's link of pairs, for a class to work the same pairs.

# En français : cette partie s’adresse au professeur ; elle évite le « tu »
# de l’élève (infinitifs, tournures impersonnelles).
practice-teacher = Pour le professeur : un lien vers des paires choisies
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Les paires, dans l’ordre où les calculer, par exemple 12,18; 270,192
practice-copy = Copier le lien d’entraînement
practice-show-code = Afficher en QR code
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Saisir les paires, par exemple 12,18; 270,192.
practice-pairs-too-many = Un lien contient au plus { $most } paires ; il y en a ici { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [one] Lien copié, pour s’entraîner sur cette paire :{ " " }
        [many] Lien copié, pour s’entraîner sur ces { $count } paires, dans l’ordre :{ " " }
       *[other] Lien copié, pour s’entraîner sur ces { $count } paires, dans l’ordre :{ " " }
    }
practice-to-copy =
    { $count ->
        [one] Un lien pour s’entraîner sur cette paire, à copier ici :{ " " }
        [many] Un lien pour s’entraîner sur ces { $count } paires, dans l’ordre, à copier ici :{ " " }
       *[other] Un lien pour s’entraîner sur ces { $count } paires, dans l’ordre, à copier ici :{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [one] Scanne pour t’entraîner sur cette paire
        [many] Scanne pour t’entraîner sur ces { $count } paires, dans l’ordre
       *[other] Scanne pour t’entraîner sur ces { $count } paires, dans l’ordre
    }
    .aria-label = QR code du lien d’entraînement

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = Ton résultat pour le lien
link-result-send = Montre-le à ton professeur sous forme de QR code, ou copie le lien et envoie-le-lui.
link-result-show = Afficher le résultat en QR code
link-result-copy = Copier le lien du résultat
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Le lien du résultat est copié.
link-result-not-copied = Le lien du résultat n’a pas pu être copié : sélectionne-le ici et copie-le.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = Ton résultat : scanne-le pour le voir sous forme de tableau
    .aria-label = QR code du lien de ton résultat

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = Le résultat d’un élève
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
# En français : « sans aide, 3 » plutôt que « 3 terminées… », pour éviter un
# accord qui dépendrait de chaque nombre.
result-summary =
    { $count ->
        [one] Sur { $count-digits } paire : sans aide, { $alone } ; avec aide, { $helped } ; non terminée, { $unfinished }.
        [many] Sur { $count-digits } paires : sans aide, { $alone } ; avec aide, { $helped } ; non terminées, { $unfinished }.
       *[other] Sur { $count-digits } paires : sans aide, { $alone } ; avec aide, { $helped } ; non terminées, { $unfinished }.
    }
result-caption = Chaque paire du lien, dans l’ordre, et comment elle a été calculée
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Paire
result-result = Résultat
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Sans aide
        [helped] Avec aide
       *[unfinished] Non terminée
    }
# Under the table: what the link's check characters are worth.
result-honesty = Le lien se vérifie lui-même, mais seulement pour repérer s’il a été coupé ou mal recopié. Ce n’est pas une preuve : n’importe qui peut modifier exprès un résultat et recalculer son code de contrôle.
result-close = Fermer le résultat
# In place of the table, for a link that cannot be read.
result-damaged = Ce lien de résultat est coupé ou mal recopié : il ne montre donc aucun résultat. Il faut le redemander.
result-no-result = Ce lien de résultat ne donne aucun résultat : une paire n’a pas de résultat.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = Ce lien de résultat ne donne aucun résultat : { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Fermer
# Said in place of the code, beside the button that asked for it.
qr-failed = Le QR code n’a pas pu être chargé. Vérifie la connexion et réessaie.
qr-too-long = Ce lien est trop long pour un QR code. Copie-le plutôt.
