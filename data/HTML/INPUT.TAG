; Dialog znaèky Vstupní pole: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=299
Width=363
Tagname=Vstupní pole
Syntaxe=<INPUT TYPE="xtype" NAME="xname" VALUE="xvalue" SIZE="xsize" MAXLENGTH="xmaxlength" CHECKED DISABLED READONLY>

[OBJEKTY]
Objekt1=LABEL||Typ (type):|15|8||120
Objekt2=COMBOBOX|xtype|text;password;checkbox;radio;submit;reset;button;hidden;file;image;|12|130|21|120
Objekt3=LABEL||Jméno (name):|41|8||120
Objekt4=EDIT|xname||38|130|21|200
Objekt5=LABEL||Hodnota (value):|67|8||120
Objekt6=EDIT|xvalue||64|130|21|200
Objekt7=LABEL||Šíøka (size):|93|8||120
Objekt8=EDIT|xsize||90|130|21|60
Objekt9=LABEL||Nejvýše znakù:|119|8||120
Objekt10=EDIT|xmaxlength||116|130|21|60
Objekt11=CHECKBOX|CHECKED|Zaškrtnuto (checked)|144|130|17|200
Objekt12=CHECKBOX|DISABLED|Nepøístupné (disabled)|168|130|17|200
Objekt13=CHECKBOX|READONLY|Jen pro ètení (readonly)|192|130|17|200
