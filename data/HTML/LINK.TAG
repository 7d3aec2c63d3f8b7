; Dialog znaèky Propojený soubor: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=227
Width=343
Tagname=Propojený soubor
Syntaxe=<LINK REL="xrel" TYPE="xtype" HREF="xhref" MEDIA="xmedia" TITLE="xtitle">

[OBJEKTY]
Objekt1=LABEL||Vztah (rel):|15|8|
Objekt2=COMBOBOX|xrel|stylesheet;alternate;icon;shortcut icon;next;prev;start;|12|110|21|200
Objekt3=LABEL||Typ (type):|41|8|
Objekt4=COMBOBOX|xtype|text/css;image/x-icon;application/rss+xml;|38|110|21|200
Objekt5=LABEL||Soubor (href):|67|8|
Objekt6=FILENAME|xhref||64|110|21|200
Objekt7=LABEL||Médium (media):|93|8|
Objekt8=COMBOBOX|xmedia|all;screen;print;handheld;|90|110|21|120
Objekt9=LABEL||Popisek (title):|119|8|
Objekt10=EDIT|xtitle||116|110|21|200
