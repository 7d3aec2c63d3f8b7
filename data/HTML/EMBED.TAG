; Dialog znaèky Vložený objekt: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=253
Width=343
Tagname=Vložený objekt
Syntaxe=<EMBED SRC="xsrc" TYPE="xtype" WIDTH="xwidth" HEIGHT="xheight" AUTOSTART="xautostart" LOOP="xloop">

[OBJEKTY]
Objekt1=LABEL||Soubor (src):|15|8|
Objekt2=FILENAME|xsrc||12|110|21|200
Objekt3=LABEL||Typ (type):|41|8|
Objekt4=COMBOBOX|xtype|application/x-shockwave-flash;audio/midi;audio/mpeg;video/mpeg;|38|110|21|200
Objekt5=LABEL||Šíøka (width):|67|8|
Objekt6=EDIT|xwidth||64|110|21|60
Objekt7=LABEL||Výška (height):|93|8|
Objekt8=EDIT|xheight||90|110|21|60
Objekt9=LABEL||Spustit hned:|119|8|
Objekt10=COMBOBOX|xautostart|true;false;|116|110|21|80
Objekt11=LABEL||Opakovat (loop):|145|8|
Objekt12=COMBOBOX|xloop|true;false;|142|110|21|80
