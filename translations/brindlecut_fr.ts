<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BrowseForFolder</name>
    <message>
        <source>Select the output directory.</source>
        <translation>Choisissez le dossier de sortie.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Turn off Now</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Exit Now</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The computer will be turned off within</source>
        <translation>L&apos;ordinateur s&apos;éteindra dans</translation>
    </message>
    <message>
        <source>The program will exit within</source>
        <translation>Le programme se fermera dans</translation>
    </message>
    <message>
        <source>%1 %2 seconds.</source>
        <comment>the message before the number, the seconds left</comment>
        <translation>%1 %2 secondes.</translation>
    </message>
</context>
<context>
    <name>IniWriteError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>ListIndexError</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>OpenFilter</name>
    <message>
        <source>%1 Files (*%2)</source>
        <translation>Fichiers %1 (*%2)</translation>
    </message>
    <message>
        <source>All Support Files(%1)</source>
        <translation>Tous les fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>PieceReport</name>
    <message>
        <source>One piece could not be written.</source>
        <translation>Un morceau n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>%1 pieces could not be written.</source>
        <translation>%1 morceaux n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>

Piece %1: %2
%3</source>
        <translation>

Morceau %1 : %2
%3</translation>
    </message>
    <message>
        <source> The encoder&apos;s last lines:
</source>
        <translation> Dernières lignes de l&apos;encodeur :
</translation>
    </message>
</context>
<context>
    <name>ProfileSelection</name>
    <message>
        <source>The parameter &quot;%1&quot; cannot show &quot;%2&quot;.</source>
        <translation>Le paramètre « %1 » ne peut pas valoir « %2 ».</translation>
    </message>
    <message>
        <source> It shows one of: </source>
        <translation> Valeurs possibles : </translation>
    </message>
    <message>
        <source>The profile has no parameter &quot;%1&quot;.</source>
        <translation>Le profil n&apos;a pas de paramètre « %1 ».</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot;. </source>
        <translation>Il n&apos;existe aucun profil « %1 ». </translation>
    </message>
    <message>
        <source>There are no profiles in %1.</source>
        <translation>Aucun profil dans %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The profiles are:</source>
        <translation>Profils disponibles :</translation>
    </message>
</context>
<context>
    <name>ProgressState</name>
    <message>
        <source>[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7</source>
        <translation>[%1/%2] %3  En cours : %4 %  Total : %5 %  Écoulé : %6  Restant : %7</translation>
    </message>
</context>
<context>
    <name>RangeMarking</name>
    <message>
        <source>The length of the marked rang is %1</source>
        <translation>Durée de la plage marquée : %1</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>L&apos;heure de fin doit être postérieure à l&apos;heure de début.</translation>
    </message>
</context>
<context>
    <name>RowNameError</name>
    <message>
        <source>A row name cannot hold &quot;=&quot;: %1</source>
        <translation>Un nom de ligne ne peut pas contenir « = » : %1</translation>
    </message>
</context>
<context>
    <name>SourceIntake</name>
    <message>
        <source>Unable to read the list file %1.</source>
        <translation>Impossible de lire le fichier liste %1.</translation>
    </message>
    <message>
        <source>The list file %1 holds no line.</source>
        <translation>Le fichier liste %1 ne contient aucune ligne.</translation>
    </message>
</context>
<context>
    <name>SourceProbe</name>
    <message>
        <source>The piece cannot be read: %1.</source>
        <translation>Le morceau est illisible : %1.</translation>
    </message>
    <message>
        <source>The piece cannot be read.</source>
        <translation>Le morceau est illisible.</translation>
    </message>
    <message>
        <source>The piece holds no video.</source>
        <translation>Le morceau ne contient pas de vidéo.</translation>
    </message>
    <message>
        <source>The piece holds no sound.</source>
        <translation>Le morceau ne contient pas de son.</translation>
    </message>
    <message>
        <source>The piece lasts %1 s of the %2 s planned.</source>
        <translation>Le morceau dure %1 s au lieu des %2 s prévues.</translation>
    </message>
</context>
<context>
    <name>SplitCheck</name>
    <message>
        <source>Invalid File</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Please specify a valid input video file.</source>
        <translation>Veuillez indiquer un fichier vidéo source valide.</translation>
    </message>
    <message>
        <source>Invalid Start Time</source>
        <translation>Début non valide</translation>
    </message>
    <message>
        <source>Please varify the Start Time you selected.</source>
        <translation>Veuillez vérifier l&apos;heure de début choisie.</translation>
    </message>
    <message>
        <source>Invalid End Time</source>
        <translation>Fin non valide</translation>
    </message>
    <message>
        <source>Please varify the End Time you selected.</source>
        <translation>Veuillez vérifier l&apos;heure de fin choisie.</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Heure non valide</translation>
    </message>
    <message>
        <source>The End Time should be later than the Start Time.</source>
        <translation>L&apos;heure de fin doit être postérieure à l&apos;heure de début.</translation>
    </message>
    <message>
        <source>Invalid Section</source>
        <translation>Nombre de sections non valide</translation>
    </message>
    <message>
        <source>Please specify a valid section quantity.</source>
        <translation>Veuillez indiquer un nombre de sections valide.</translation>
    </message>
    <message>
        <source>Invalid Piece Length</source>
        <translation>Durée de morceau non valide</translation>
    </message>
    <message>
        <source>Please specify a valid piece length in seconds.</source>
        <translation>Veuillez indiquer une durée de morceau valide, en secondes.</translation>
    </message>
    <message>
        <source>Invalid Output Path</source>
        <translation>Chemin de sortie non valide</translation>
    </message>
    <message>
        <source>Please select a valid output profile.</source>
        <translation>Veuillez choisir un profil de sortie valide.</translation>
    </message>
    <message>
        <source>Please specify a valid output path.</source>
        <translation>Veuillez indiquer un chemin de sortie valide.</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The output file is existent: %1. Add --overwrite to overwrite it.</source>
        <translation>Le fichier de sortie existe déjà : %1. Ajoutez --overwrite pour l&apos;écraser.</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.</source>
        <translation>
Essayez « %1 --help ».</translation>
    </message>
    <message>
        <source>Splitting was cancelled.</source>
        <translation>Le découpage a été annulé.</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>Le découpage s&apos;est terminé avec succès.</translation>
    </message>
</context>
<context>
    <name>SplitJob</name>
    <message>
        <source>The range ends after the video.</source>
        <translation>La plage se termine après la fin de la vidéo.</translation>
    </message>
    <message>
        <source>Error. Please re-install %1</source>
        <translation>Erreur. Veuillez réinstaller %1</translation>
    </message>
    <message>
        <source>The encoder crashed.</source>
        <translation>L&apos;encodeur a planté.</translation>
    </message>
    <message>
        <source>The encoder ended with exit code %1.</source>
        <translation>L&apos;encodeur s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>The encoder wrote no output file.</source>
        <translation>L&apos;encodeur n&apos;a écrit aucun fichier de sortie.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty output file.</source>
        <translation>L&apos;encodeur a écrit un fichier de sortie vide.</translation>
    </message>
    <message>
        <source>Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.</source>
        <translation>Le morceau %1 ne contient aucune image clé propre : les morceaux voisins contiennent ses images.</translation>
    </message>
    <message>
        <source>The pieces&apos; container cannot hold stream %1 of the source: it is left out.</source>
        <translation>Le conteneur des morceaux ne peut pas contenir le flux %1 de la source : il est omis.</translation>
    </message>
</context>
<context>
    <name>SplitJobHost</name>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>The output file is existent. Overwrite it?</source>
        <translation>Le fichier de sortie existe déjà. L&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>SplitOptions</name>
    <message>
        <source>--set needs &quot;PARAMETER=VALUE&quot;, not &quot;%1&quot;</source>
        <translation>--set attend &quot;PARAMETER=VALUE&quot;, et non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--progress takes text or json, not &quot;%1&quot;</source>
        <translation>--progress attend text ou json, et non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>--sections and --every do not go together</source>
        <translation>--sections et --every s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>no source video given</source>
        <translation>aucune vidéo source indiquée</translation>
    </message>
    <message>
        <source>one source video only, not also &quot;%1&quot;</source>
        <translation>une seule vidéo source, pas aussi &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                        [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                        [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
       brindlecut-split --list-profiles [-0] [--app-dir DIR]
       brindlecut-split --version | --help

Cuts the range of SOURCE from --start to --end out as one clip, into N equal sections, or into pieces
of a given length (the last takes the rest), and writes
each piece as SOURCE&apos;s name, &quot;_Clip&quot;, its number and the profile&apos;s extension.

  --start TIME        where the range starts (default: the start of the source)
  --end TIME          where it ends (default: the end of the source)
  --sections N        N equal sections instead of one clip
  --every TIME        pieces of TIME each instead of one clip; the last piece takes the rest
  --profile NAME      the output profile Profiles/NAME.apf (default: the one chosen in
                      Preferences.ini, else the first)
  --set &quot;P=V&quot;         show V for the profile&apos;s parameter P, as the profile editor would;
                      &quot;Video Size=640x480&quot; is a custom size
  --output-dir DIR    where the pieces go (default: as the window would choose it)
  --overwrite         replace pieces that exist; without it an existing piece refuses the job
  --fast-seek         seek in the source to each piece (default: the Fast Seek preference)
  --exact-seek        decode up to each piece instead
  --app-dir DIR       the program folder with Profiles/, Preferences.ini and the encoder
                      (default: this program&apos;s folder)
  -0, --null          end each name listed on standard output with a NUL, not a line break
  --progress=FORMAT   text (default) or json: one JSON object a line on standard error, the
                      progress as {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;}, each message as {&quot;message&quot;}
  --list-profiles     list the profiles&apos; names, one a line, and exit
  --version           print the program&apos;s name and version and exit
  -h, --help          print this text and exit

TIME is hours:minutes:seconds (00:01:30.5), minutes:seconds (1:30.5) or plain seconds (90.5).
The pieces written are listed on standard output; progress and messages go to standard error.
Exit status: 0 every piece was written, 1 a piece was not, 2 refused before anything was written,
128 + the signal&apos;s number when a signal ends it (130 Ctrl-C).
</source>
        <translation>Utilisation : brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]
                               [--set &quot;PARAMETER=VALUE&quot;]... [--output-dir DIR] [--overwrite]
                               [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]
              brindlecut-split --list-profiles [-0] [--app-dir DIR]
              brindlecut-split --version | --help

Découpe la plage de SOURCE comprise entre --start et --end en un seul clip, en N sections égales ou en
morceaux d&apos;une durée donnée (le dernier prend le reste), et enregistre chaque morceau
sous le nom de SOURCE suivi de &quot;_Clip&quot;, de son numéro et de l&apos;extension du profil.

  --start TIME        début de la plage (par défaut : le début de la source)
  --end TIME          fin de la plage (par défaut : la fin de la source)
  --sections N        N sections égales au lieu d&apos;un seul clip
  --every TIME        morceaux de TIME chacun au lieu d&apos;un seul clip ; le dernier prend le reste
  --profile NAME      le profil de sortie Profiles/NAME.apf (par défaut : celui choisi dans
                      Preferences.ini, sinon le premier)
  --set &quot;P=V&quot;         affiche V pour le paramètre P du profil, comme l&apos;éditeur de profil ;
                      &quot;Video Size=640x480&quot; est une taille personnalisée
  --output-dir DIR    dossier des morceaux (par défaut : celui que choisirait la fenêtre)
  --overwrite         remplace les morceaux existants ; sans cette option, un morceau existant bloque la tâche
  --fast-seek         atteint directement chaque morceau dans la source (par défaut : la préférence Fast Seek)
  --exact-seek        décode plutôt la source jusqu&apos;à chaque morceau
  --app-dir DIR       le dossier du programme avec Profiles/, Preferences.ini et l&apos;encodeur
                      (par défaut : le dossier de ce programme)
  -0, --null          termine chaque nom listé sur la sortie standard par un NUL au lieu d&apos;un saut de ligne
  --progress=FORMAT   text (par défaut) ou json : un objet JSON par ligne sur la sortie d&apos;erreur,
                      la progression sous la forme {&quot;piece&quot;, &quot;pieces&quot;, &quot;current&quot;, &quot;total&quot;, &quot;elapsed&quot;,
                      &quot;remaining&quot;}, chaque message sous la forme {&quot;message&quot;}
  --list-profiles     liste les noms des profils, un par ligne, puis quitte
  --version           affiche le nom et la version du programme, puis quitte
  -h, --help          affiche ce texte, puis quitte

TIME s&apos;écrit heures:minutes:secondes (00:01:30.5), minutes:secondes (1:30.5) ou en secondes (90.5).
Les morceaux écrits sont listés sur la sortie standard ; progression et messages vont sur la sortie d&apos;erreur.
Code de sortie : 0 tous les morceaux écrits, 1 un morceau non écrit, 2 refus avant toute écriture,
128 + le numéro du signal quand un signal l&apos;arrête (130 Ctrl-C).
</translation>
    </message>
</context>
<context>
    <name>SplitPlan</name>
    <message>
        <source>Splitting: %1</source>
        <translation>Découpage : %1</translation>
    </message>
    <message>
        <source>Splitting: Section %1</source>
        <translation>Découpage : section %1</translation>
    </message>
    <message>
        <source>The video (%1) cannot be cut between its keyframes without a loss: the pieces begin and end on keyframes.</source>
        <translation>La vidéo (%1) ne peut pas être coupée sans perte entre ses images clés : les morceaux commencent et finissent sur des images clés.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s earlier, at %3.</source>
        <translation>Le morceau %1 commence %2 s plus tôt, à %3.</translation>
    </message>
    <message>
        <source>Piece %1 begins %2 s later, at %3.</source>
        <translation>Le morceau %1 commence %2 s plus tard, à %3.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s earlier, at %2.</source>
        <translation>Le dernier morceau finit %1 s plus tôt, à %2.</translation>
    </message>
    <message>
        <source>The last piece ends %1 s later, at %2.</source>
        <translation>Le dernier morceau finit %1 s plus tard, à %2.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Brindlecut is free to use.</source>
        <translation>Brindlecut est gratuit.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) %1 %2.</source>
        <translation>Copyright (C) %1 %2.</translation>
    </message>
    <message>
        <source>Brindlecut User&apos;s Guide</source>
        <translation>Guide de l&apos;utilisateur de Brindlecut</translation>
    </message>
</context>
<context>
    <name>TCountDownForm</name>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Brindlecut</source>
        <translation>Brindlecut</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Left, Right: one frame. Shift+Left, Shift+Right: one second. Up, Down: previous, next keyframe. Home, End: first, last frame.</source>
        <translation>Gauche, Droite : une image. Maj+Gauche, Maj+Droite : une seconde. Haut, Bas : image clé précédente, suivante. Début, Fin : première, dernière image.</translation>
    </message>
    <message>
        <source>[ 00:00:00</source>
        <translation>[ 00:00:00</translation>
    </message>
    <message>
        <source>00:00:00 ]</source>
        <translation>00:00:00 ]</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play (Space plays and pauses)</source>
        <translation>Lire (Espace : lecture et pause)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause (Space plays and pauses)</source>
        <translation>Pause (Espace : lecture et pause)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Take the start from the picture (I); go back to it with Shift+I</source>
        <translation>Prendre le début à l&apos;image affichée (I) ; y revenir avec Maj+I</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Take the end from the picture (O); go back to it with Shift+O</source>
        <translation>Prendre la fin à l&apos;image affichée (O) ; y revenir avec Maj+O</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Split into pieces of </source>
        <translation>Morceaux de </translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>seconds each.</source>
        <translation>secondes chacun.</translation>
    </message>
    <message>
        <source>Split the marked rang out.</source>
        <translation>Extraire la plage marquée.</translation>
    </message>
    <message>
        <source>Split the marked rang to </source>
        <translation>Découper la plage en </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>equal sections.</source>
        <translation>sections égales.</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Profil de sortie :</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Splitting:</source>
        <translation>Découpage :</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>En cours :</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Écoulé :</translation>
    </message>
    <message>
        <source>Remaining:</source>
        <translation>Restant :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>%1 V%2</source>
        <comment>the program&apos;s name and version</comment>
        <translation>%1 V%2</translation>
    </message>
    <message>
        <source>The profile folder %1 does not exist.</source>
        <translation>Le dossier de profils %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting?</source>
        <translation>Voulez-vous annuler le découpage ?</translation>
    </message>
    <message>
        <source>Exit Query</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do you want to cancel the splitting and exit?</source>
        <translation>Voulez-vous annuler le découpage et quitter ?</translation>
    </message>
    <message>
        <source>Splitting failed</source>
        <translation>Échec du découpage</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Splitting is completed successfully.</source>
        <translation>Le découpage s&apos;est terminé avec succès.</translation>
    </message>
</context>
<context>
    <name>TSettingForm</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Preview the video when it is splitted.</source>
        <translation>Aperçu pendant le découpage.</translation>
    </message>
    <message>
        <source>Overwrite existent output files.</source>
        <translation>Écraser les fichiers existants.</translation>
    </message>
    <message>
        <source>Use the aptotic output directory.</source>
        <translation>Dossier de sortie fixe.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Open the output directory when the task is completed. </source>
        <translation>Ouvrir le dossier de sortie à la fin de la tâche. </translation>
    </message>
    <message>
        <source>Exit the program when the task is completed.</source>
        <translation>Quitter le programme à la fin de la tâche.</translation>
    </message>
    <message>
        <source>Turn off the computer when the task is completed.</source>
        <translation>Éteindre l&apos;ordinateur à la fin de la tâche.</translation>
    </message>
    <message>
        <source>Seek directly to each piece (faster).</source>
        <translation>Accès direct aux morceaux (plus rapide).</translation>
    </message>
    <message>
        <source>Mark and show times to the millisecond.</source>
        <translation>Temps à la milliseconde près.</translation>
    </message>
    <message>
        <source>&amp;Load Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TSizeForm</name>
    <message>
        <source>Video Size of output files</source>
        <translation>Taille vidéo des fichiers de sortie</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Haut.:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Incorrect Width</source>
        <translation>Largeur incorrecte</translation>
    </message>
    <message>
        <source>Please specify a proper width for output videos.</source>
        <translation>Veuillez indiquer une largeur correcte pour les vidéos de sortie.</translation>
    </message>
    <message>
        <source>Incorrect Height</source>
        <translation>Hauteur incorrecte</translation>
    </message>
    <message>
        <source>Please specify a proper height for output videos.</source>
        <translation>Veuillez indiquer une hauteur correcte pour les vidéos de sortie.</translation>
    </message>
</context>
<context>
    <name>TopSettingForm</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Sauver...</translation>
    </message>
    <message>
        <source>      Video</source>
        <translation>      Vidéo</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>      Audio</source>
        <translation>      Audio</translation>
    </message>
    <message>
        <source>      Advanced</source>
        <translation>      Avancé</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Profiles (*.apf)</source>
        <translation>Profils (*.apf)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Shipped profiles cannot be deleted.</source>
        <translation>Les profils fournis ne peuvent pas être supprimés.</translation>
    </message>
</context>
</TS>
