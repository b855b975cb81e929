/*
 * Builds the lines of records 13 (registration change) and 14 (address) from one worker's row.
 * Both begin with the same company block and share the helpers that reduce a number to digits and
 * format the CTPS, so a worker's documents are written alike in both. The category decides which
 * identifying fields stay blank. In record 13 the change code also decides which identifying field
 * carries the previous value and what goes into the new content area.
 */
#include "wagebase/fgts-sefip/nmoxOSefipTipo13.h"

#include "platform/core/StrUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo30.h"

using namespace pl;

namespace {

std::string Digitos(std::string_view s) { return LimparStrToInteger(Trim(s)); }

// The start shared by records 13 and 14: type, company and 36 zeros.
void Inicio(TnLinhaSefip& l, std::string_view tipo, int tipoInscr, const std::string& inscr) {
  // Fills positions 1 to 53 of the caller's line, so the caller must continue at 54.
  l.Literal(1, 2, tipo)
      .Numero(3, 3, "tipo de inscrição da empresa", tipoInscr)
      .Codigo(4, 17, "inscrição da empresa", inscr)
      .Literal(18, 53, std::string(36, '0'));
}

std::string Ctps(const std::string& numero) { return ProcessarNumeroCTPS(numero, 7, "0"); }

}  // namespace

std::string MontarLinhaTipo13(const TXRegistroTipo13& r, const std::string& quem) {
  const std::string cat = CategoriaTipo30(r.Categoria);
  const int cod = r.CodigoAlterSefip;
  TnLinhaSefip l("13", quem);
  Inicio(l, "13", r.TipoInscrEmpresa, r.InscrEmpresa);
  // For a change of PIS the identifying field holds the old number, cut to the 11 positions
  // available; the current one goes into the new content below.
  if (cod == 405)
    l.Codigo(54, 64, "PIS anterior", Digitos(r.ConteudoAnterior).substr(0, 11));
  else
    l.Codigo(54, 64, "PIS/PASEP", Digitos(r.PisFunc));
  // Category 02 is tested before the change code, so its admission date stays blank even for code
  // 408, while the new date is still written at 196.
  if (cat == "02")
    l.Brancos(65, 72);
  else if (cod == 408)
    l.Codigo(65, 72, "data de admissão anterior", Trim(r.ConteudoAnterior));
  else
    l.Data(65, 72, "data de admissão", r.DataAdm);
  l.Codigo(73, 74, "categoria", cat);
  if (cat == "06")
    l.Brancos(75, 85);
  else
    l.Numero(75, 85, "matrícula", r.CodigoFuncContr);
  if (cat == "05") {
    l.Brancos(86, 97);
  } else if (cod == 403) {
    const std::string& ant = r.ConteudoAnterior;
    // The previous content is one text with the number in its first 7 characters and the series in
    // the next 5. The size test is needed because substr throws when the start lies beyond the end
    // of a shorter text.
    l.Codigo(86, 92, "CTPS anterior", ant.substr(0, 7))
        .Codigo(93, 97, "série da CTPS anterior", Digitos(ant.size() > 7 ? ant.substr(7, 5) : std::string()));
  } else {
    l.Codigo(86, 92, "número da CTPS", Ctps(r.NumeroCTPS)).Codigo(93, 97, "série da CTPS", Digitos(r.SerieCTPS));
  }
  // The platform's symbol mode 1 also drops blanks, which would glue the
  // names together; the layout keeps the blanks between names.
  l.Texto(98, 167, cod == 404 ? r.ConteudoAnterior : r.NomeFunc)
      .Brancos(168, 192)
      .Numero(193, 195, "código de alteração", cod);
  switch (cod) {
    case 403:
      // Number and series are joined without a separator, so the series is zero-filled to 5 to
      // keep its place: 12 becomes 00012.
      l.Codigo(196, 265, "novo conteúdo", Ctps(r.NumeroCTPS) + PreencherEsquerda(Digitos(r.SerieCTPS), 5, "0"), ' ',
               false);
      break;
    case 404:
      l.Texto(196, 265, r.NomeFunc);
      break;
    case 405:
      l.Codigo(196, 265, "novo conteúdo", PreencherEsquerda(Digitos(r.PisFunc), 11, "0"), ' ', false);
      break;
    case 408:
    case 428: {
      // A scratch line formats the date by the same rule as the other date fields. It is filled
      // with blanks up to 360 to be complete, and only its first 8 characters are used.
      TnLinhaSefip data("13", quem);
      const std::string d =
          data.Data(1, 8, "novo conteúdo", cod == 408 ? r.DataAdm : r.DataNasc).Brancos(9, 360).Concluir().substr(0, 8);
      l.Codigo(196, 265, "novo conteúdo", d, ' ', false);
      break;
    }
    case 427:
      // Zero plus the first four characters of the CBO: 514320 gives 05143, and a shorter code is
      // filled with blanks on the right.
      l.Codigo(196, 265, "novo conteúdo", "0" + PreencherDireita(r.CBO.substr(0, 4), 4, " "), ' ', false);
      break;
    default:
      // No new content is defined for other codes.
      l.Brancos(196, 265);
  }
  l.Brancos(266, 359).Literal(360, 360, "*");
  return l.Concluir();
}

std::string MontarLinhaTipo14(const TXRegistroTipo14& r, const std::string& quem) {
  const std::string cat = CategoriaTipo30(r.Categoria);
  TnLinhaSefip l("14", quem);
  Inicio(l, "14", r.TipoInscrEmpresa, r.InscrEmpresa);
  l.Codigo(54, 64, "PIS/PASEP", Digitos(r.PisFunc));
  // The blanks for categories 02 and 05 follow record 13, but there is no change code here, so
  // every value is the current one.
  if (cat == "02")
    l.Brancos(65, 72);
  else
    l.Data(65, 72, "data de admissão", r.DataAdm);
  l.Codigo(73, 74, "categoria", cat).Texto(75, 144, r.NomeFunc);
  if (cat == "05")
    l.Brancos(145, 156);
  else
    l.Codigo(145, 151, "número da CTPS", Ctps(r.NumeroCTPS)).Codigo(152, 156, "série da CTPS", Digitos(r.SerieCTPS));
  const std::string cep = Digitos(r.CepFunc);
  l.Texto(157, 206, r.LogradFunc + " " + r.EnderFunc + " " + r.NumeroEnder + " " + r.ComplEnder)
      .Texto(207, 226, r.BairroFunc)
      .Codigo(227, 234, "CEP", cep.empty() ? "0" : cep)
      .Texto(235, 254, r.NomeMunic)
      .Codigo(255, 256, "UF", r.SiglaEstado, ' ', false)
      .Brancos(257, 359)
      .Literal(360, 360, "*");
  return l.Concluir();
}
