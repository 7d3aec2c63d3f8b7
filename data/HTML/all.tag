; Seznam HTML znaèek: Tag<èíslo>=název~syntaxe~barva
; Párová znaèka se zapisuje jako otevírací znaèka hned následovaná uzavírací;
; vložený text se pak ocitne mezi nimi. Barva je #RRGGBB nebo název barvy.
[Seznam]
Tag1=!DOCTYPE~<!DOCTYPE html>~Navy
Tag2=COMMENT~<!--  -->~#808080
Tag3=A~<a href=""></a>~Blue
Tag4=ABBR~<abbr title=""></abbr>~Maroon
Tag5=ACRONYM~<acronym title=""></acronym>~Maroon
Tag6=ADDRESS~<address></address>~Green
Tag7=APPLET~<applet code="" width="" height=""></applet>~Blue
Tag8=AREA~<area shape="rect" coords="" href="" alt="">~Blue
Tag9=ARTICLE~<article></article>~Green
Tag10=ASIDE~<aside></aside>~Green
Tag11=AUDIO~<audio src="" controls></audio>~Blue
Tag12=B~<b></b>~Maroon
Tag13=BASE~<base href="">~Navy
Tag14=BASEFONT~<basefont size="3">~Maroon
Tag15=BDO~<bdo dir="rtl"></bdo>~Maroon
Tag16=BIG~<big></big>~Maroon
Tag17=BLOCKQUOTE~<blockquote></blockquote>~Green
Tag18=BODY~<body></body>~Navy
Tag19=BR~<br>~Green
Tag20=BUTTON~<button type="button"></button>~Olive
Tag21=CANVAS~<canvas width="" height=""></canvas>~Blue
Tag22=CAPTION~<caption></caption>~Purple
Tag23=CENTER~<center></center>~Green
Tag24=CITE~<cite></cite>~Maroon
Tag25=CODE~<code></code>~Maroon
Tag26=COL~<col>~Purple
Tag27=COLGROUP~<colgroup></colgroup>~Purple
Tag28=DD~<dd></dd>~Teal
Tag29=DEL~<del></del>~Maroon
Tag30=DETAILS~<details></details>~Green
Tag31=DFN~<dfn></dfn>~Maroon
Tag32=DIR~<dir></dir>~Teal
Tag33=DIV~<div></div>~Green
Tag34=DL~<dl></dl>~Teal
Tag35=DT~<dt></dt>~Teal
Tag36=EM~<em></em>~Maroon
Tag37=EMBED~<embed src="" width="" height="">~Blue
Tag38=FIELDSET~<fieldset></fieldset>~Olive
Tag39=FIGCAPTION~<figcaption></figcaption>~Green
Tag40=FIGURE~<figure></figure>~Green
Tag41=FONT~<font></font>~Maroon
Tag42=FOOTER~<footer></footer>~Green
Tag43=FORM~<form action="" method="post"></form>~Olive
Tag44=FRAME~<frame src="" name="">~Gray
Tag45=FRAMESET~<frameset cols="*,*"></frameset>~Gray
Tag46=H1~<h1></h1>~Green
Tag47=H2~<h2></h2>~Green
Tag48=H3~<h3></h3>~Green
Tag49=H4~<h4></h4>~Green
Tag50=H5~<h5></h5>~Green
Tag51=H6~<h6></h6>~Green
Tag52=HEAD~<head></head>~Navy
Tag53=HEADER~<header></header>~Green
Tag54=HR~<hr>~Green
Tag55=HTML~<html></html>~Navy
Tag56=I~<i></i>~Maroon
Tag57=IFRAME~<iframe src="" width="" height=""></iframe>~Gray
Tag58=IMG~<img src="" alt="">~Blue
Tag59=INPUT~<input type="text" name="">~Olive
Tag60=INS~<ins></ins>~Maroon
Tag61=ISINDEX~<isindex prompt="">~Olive
Tag62=KBD~<kbd></kbd>~Maroon
Tag63=LABEL~<label for=""></label>~Olive
Tag64=LEGEND~<legend></legend>~Olive
Tag65=LI~<li>~Teal
Tag66=LINK~<link rel="stylesheet" type="text/css" href="">~Navy
Tag67=MAIN~<main></main>~Green
Tag68=MAP~<map name=""></map>~Blue
Tag69=MARK~<mark></mark>~Maroon
Tag70=MENU~<menu></menu>~Teal
Tag71=META~<meta name="" content="">~Navy
Tag72=NAV~<nav></nav>~Green
Tag73=NOBR~<nobr></nobr>~Maroon
Tag74=NOFRAMES~<noframes></noframes>~Gray
Tag75=NOSCRIPT~<noscript></noscript>~Navy
Tag76=OBJECT~<object data="" type="" width="" height=""></object>~Blue
Tag77=OL~<ol></ol>~Teal
Tag78=OPTGROUP~<optgroup label=""></optgroup>~Olive
Tag79=OPTION~<option></option>~Olive
Tag80=P~<p></p>~Green
Tag81=PARAM~<param name="" value="">~Blue
Tag82=PRE~<pre></pre>~Green
Tag83=Q~<q></q>~Maroon
Tag84=S~<s></s>~Maroon
Tag85=SAMP~<samp></samp>~Maroon
Tag86=SCRIPT~<script type="text/javascript"></script>~Navy
Tag87=SECTION~<section></section>~Green
Tag88=SELECT~<select name=""></select>~Olive
Tag89=SMALL~<small></small>~Maroon
Tag90=SOURCE~<source src="" type="">~Blue
Tag91=SPAN~<span></span>~Maroon
Tag92=STRIKE~<strike></strike>~Maroon
Tag93=STRONG~<strong></strong>~Maroon
Tag94=STYLE~<style type="text/css"></style>~Navy
Tag95=SUB~<sub></sub>~Maroon
Tag96=SUMMARY~<summary></summary>~Green
Tag97=SUP~<sup></sup>~Maroon
Tag98=TABLE~<table border="1"></table>~Purple
Tag99=TBODY~<tbody></tbody>~Purple
Tag100=TD~<td></td>~Purple
Tag101=TEXTAREA~<textarea name="" rows="5" cols="40"></textarea>~Olive
Tag102=TFOOT~<tfoot></tfoot>~Purple
Tag103=TH~<th></th>~Purple
Tag104=THEAD~<thead></thead>~Purple
Tag105=TIME~<time datetime=""></time>~Maroon
Tag106=TITLE~<title></title>~Navy
Tag107=TR~<tr></tr>~Purple
Tag108=TT~<tt></tt>~Maroon
Tag109=U~<u></u>~Maroon
Tag110=UL~<ul></ul>~Teal
Tag111=VAR~<var></var>~Maroon
Tag112=VIDEO~<video src="" width="" height="" controls></video>~Blue
