; Dialog znaèky Parametr objektu: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=175
Width=343
Tagname=Parametr objektu
Syntaxe=<PARAM NAME="xname" VALUE="xvalue" VALUETYPE="xvaluetype">

[OBJEKTY]
Objekt1=LABEL||Jméno (name):|15|8|
Objekt2=EDIT|xname||12|110|21|200
Objekt3=LABEL||Hodnota (value):|41|8|
Objekt4=EDIT|xvalue||38|110|21|200
Objekt5=LABEL||Druh hodnoty:|67|8|
Objekt6=COMBOBOX|xvaluetype|data;ref;object;|64|110|21|100
