; Dialog znaèky Vstupní pole: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=299
Width=343
Tagname=Vstupní pole
Syntaxe=<INPUT TYPE="xtype" NAME="xname" VALUE="xvalue" SIZE="xsize" MAXLENGTH="xmaxlength" CHECKED DISABLED READONLY>

[OBJEKTY]
Objekt1=LABEL||Typ (type):|15|8|
Objekt2=COMBOBOX|xtype|text;password;checkbox;radio;submit;reset;button;hidden;file;image;|12|110|21|120
Objekt3=LABEL||Jméno (name):|41|8|
Objekt4=EDIT|xname||38|110|21|200
Objekt5=LABEL||Hodnota (value):|67|8|
Objekt6=EDIT|xvalue||64|110|21|200
Objekt7=LABEL||Šíøka (size):|93|8|
Objekt8=EDIT|xsize||90|110|21|60
Objekt9=LABEL||Nejvýše znakù:|119|8|
Objekt10=EDIT|xmaxlength||116|110|21|60
Objekt11=CHECKBOX|CHECKED|Zaškrtnuto (checked)|144|110|17|200
Objekt12=CHECKBOX|DISABLED|Nepøístupné (disabled)|168|110|17|200
Objekt13=CHECKBOX|READONLY|Jen pro ètení (readonly)|192|110|17|200
