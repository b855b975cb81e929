/*
 * Decides some values of a worker's SEFIP record 30 and lays the finished record out as a
 * 360-character line. The helpers for registration, dates, occurrence and final amounts work on
 * what the caller hands in, and MontarLinhaTipo30 then writes the filled TXRegistroTipo30 through
 * TnLinhaSefip. Nothing is kept here between calls: the key that links successive rows stays with
 * the caller. AjustarFinaisTipo30 changes the amounts inside the struct, so it has to run before
 * the line is built.
 */
#include "wagebase/fgts-sefip/nmoxOSefipTipo30.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"

using namespace pl;

namespace {

// The comparison is exact, so `cat` must already be in the two-character form of CategoriaTipo30:
// "1" does not match "01".
bool Entre(std::string_view cat, std::initializer_list<std::string_view> lista) {
  for (auto c : lista)
    if (c == cat) return true;
  return false;
}

std::string Aparado(std::string_view s) { return Trim(std::string(s)); }

}  // namespace

std::string ProcessarNumeroCTPS(std::string_view numero, int largura, std::string_view preench) {
  const std::string t = Aparado(numero);
  // Empty text would make std::stoll throw, and 18 digits still fit 64 bits. With `largura` 7,
  // "12345678" is cut to "1234567".
  bool soDigitos = !t.empty() && t.size() <= 18;
  for (char c : t)
    if (c < '0' || c > '9') soDigitos = false;
  // Read as a whole number: a text that is not one reads as 0 and is filled.
  if (soDigitos && std::stoll(t) > 9999999) return t.substr(0, static_cast<std::size_t>(largura));
  return PreencherEsquerda(t, largura, preench);
}

void InscricaoTomadorTipo30(int tipoInscr, std::string_view inscrFederal, int gerarProdutorRural,
                            std::string& tipo, std::string& inscricao) {
  std::string digitos = LimparStrToInteger(inscrFederal);
  // A registration made up of zeros counts as none.
  bool temInscricao = false;
  for (char c : digitos)
    if (c != '0') temInscricao = true;
  if (temInscricao && gerarProdutorRural == 1) {
    tipo = std::to_string(tipoInscr - 1);
    // `tipoInscr` 2 gives kind "1" and 14 digits; 3 gives kind "2" and 12 digits, which get two
    // blanks in front below.
    inscricao = PreencherEsquerda(digitos, tipo == "1" ? 14 : 12, "0");
  } else {
    tipo = " ";
    inscricao = Space(14);
  }
  inscricao = PreencherEsquerda(inscricao, 14, " ");
}

std::string CategoriaTipo30(std::string_view categoria) { return PreencherEsquerda(Aparado(categoria), 2, "0"); }

std::string MontarLinhaTipo30(const TXRegistroTipo30& r, const std::string& quem) {
  const std::string cat = CategoriaTipo30(r.Categoria);
  TnLinhaSefip l("30", quem);
  // The ranges join without a gap from 1 to 360. Both arms of a category test cover the same
  // range, so a field the category lacks becomes blanks and the later ones keep their place.
  l.Literal(1, 2, "30")
      .Numero(3, 3, "tipo de inscrição da empresa", r.TipoInscrEmpresa)
      .Codigo(4, 17, "inscrição da empresa", r.InscrEmpresa)
      .Codigo(18, 18, "tipo de inscrição do tomador", r.TipoInscrTomador.empty() ? " " : r.TipoInscrTomador, ' ')
      .Codigo(19, 32, "inscrição do tomador", r.InscrTomador, ' ')
      .Codigo(33, 43, "PIS/PASEP/NIT", LimparStrToInteger(Aparado(r.Inscricao)));
  if (Entre(cat, {"01", "03", "04", "05", "06", "07", "11", "12", "19", "20", "21", "26"}))
    l.Data(44, 51, "data de admissão", r.DataAdm);
  else
    l.Brancos(44, 51);
  // The platform's symbol mode 1 also drops blanks, which would glue the
  // worker's names together; the layout keeps the blanks between names.
  l.Codigo(52, 53, "categoria", cat).Texto(54, 123, r.Nome).Brancos(124, 134);
  // The lists differ by field: "02" has a work card but no admission date, "05" has the dates but
  // no card.
  if (Entre(cat, {"01", "02", "03", "04", "06", "07", "26"}))
    l.Codigo(135, 141, "número da CTPS", ProcessarNumeroCTPS(r.NumeroCTPS, 7, "0"))
        .Codigo(142, 146, "série da CTPS", LimparStrToInteger(Aparado(r.SerieCTPS)));
  else
    l.Brancos(135, 146);
  if (Entre(cat, {"01", "03", "04", "05", "06", "07"}))
    l.Data(147, 154, "data de opção do FGTS", r.DataOpcaoFGTS);
  else
    l.Brancos(147, 154);
  if (Entre(cat, {"01", "02", "03", "04", "05", "06", "07", "12", "19", "20", "21", "26"}))
    l.Data(155, 162, "data de nascimento", r.DataNasc);
  else
    l.Brancos(155, 162);
  // The field is a zero and the first four characters of the CBO: "411010" becomes "04110". An
  // empty CBO gives the zero and four blanks.
  l.Literal(163, 167, "0" + PreencherDireita(r.CBO.substr(0, 4), 4, " "))
      .Numero(168, 182, "remuneração sem 13º salário", r.RemSem13Sal)
      .Numero(183, 197, "remuneração do 13º salário", r.Rem13Sal)
      .Brancos(198, 199)
      .Codigo(200, 201, "ocorrência", r.Ocorrencia, ' ', false)
      .Numero(202, 216, "valor descontado do segurado", r.ValorDescSegurado)
      .Numero(217, 231, "remuneração base de cálculo da contribuição previdenciária", r.BaseCalcRevSocial)
      .Numero(232, 246, "base de cálculo 13º salário previdência social referente à competência", r.BaseCalc13Compet)
      .Numero(247, 261, "base de cálculo 13º salário previdência social referente à GPS da competência 13",
              r.BaseCalc13GPS)
      .Brancos(262, 359)
      .Literal(360, 360, "*");
  return l.Concluir();
}

// Going through llround avoids the cent a plain cast would drop when the product lies just under a
// whole number.
std::int64_t CentavosTipo30(double valor) { return static_cast<std::int64_t>(std::llround(RoundValor(valor * 100, 0))); }

// The caller sets `dataAdm` and `dataOpcao` beforehand, since they are left alone when the key
// does not repeat, and keeps `registroAnterior` and the f-dates across the rows. Three equal rows
// starting on day 100 get days 100, 101 and 102.
void DatasAdmissaoTipo30(const std::string& prefixo, TDateTime& fDataAdm, TDateTime& fDataOpcao,
                         std::string& registroAnterior, TDateTime& dataAdm, TDateTime& dataOpcao) {
  // The key ends with the day number after a separator the prefix never
  // holds: a compare of the same days as the date's text, without formatting.
  auto chave = [&](TDateTime d) {
    return prefixo + '|' + std::to_string(static_cast<long long>(std::floor(d)));
  };
  if (chave(fDataAdm) == registroAnterior) {
    fDataAdm = fDataAdm + 1;
    fDataOpcao = fDataOpcao + 1;
    dataAdm = fDataAdm;
    dataOpcao = fDataOpcao;
  }
  registroAnterior = chave(dataAdm);
}

// The first group of rules that matches decides the result; a category with an exposure rule does
// not fall through to the general one at the end.
TnOcorrenciaTipo30 OcorrenciaTipo30(std::string_view categoria, std::string_view agente, int indicador,
                                    bool variosVinculos, bool jaExposto, std::int64_t remuneracoes) {
  const std::string cat = CategoriaTipo30(categoria);
  const std::string cod = Aparado(agente);
  TnOcorrenciaTipo30 o;
  // The exposure codes in order: "00", "15", "20", "25" -> 1 to 4 (single
  // link) or 5 to 8 (several links).
  auto indice = [&]() -> int {
    if (cod == "00") return 0;
    if (cod == "15") return 1;
    if (cod == "20") return 2;
    if (cod == "25") return 3;
    return -1;
  };
  auto codigo = [](int n) { return std::string("0") + static_cast<char>('0' + n); };
  if (!cod.empty() &&
      Entre(cat, {"01", "03", "04", "05", "06", "07", "11", "12", "19", "20", "21", "24", "25", "26"})) {
    // For these two categories the agent code's value plays no part, just its presence and the
    // indicator.
    if (cat == "05" || cat == "06") {
      if (indicador >= 1) {
        o.Ocorrencia = "05";
        o.Desconto = TnOcorrenciaTipo30::dsINSS;
      }
      return o;
    }
    const int i = indice();
    // An unknown agent code leaves the occurrence empty and the discount at dsNenhum.
    if (i < 0) return o;
    if (variosVinculos) {
      // Agent "20" has index 2: "07" with several links, "03" with one.
      o.Ocorrencia = codigo(5 + i);
      o.Desconto = TnOcorrenciaTipo30::dsINSS;
    } else if (i > 0 || jaExposto) {
      // With a single link, "00" is written as "01" just for a worker already exposed.
      o.Ocorrencia = codigo(1 + i);
    }
    return o;
  }
  if (!cod.empty() && Entre(cat, {"13", "15", "17", "18"})) {
    const int i = indice();
    if (indicador < 1 || remuneracoes < 2) {
      if (i >= 0) o.Ocorrencia = codigo(1 + i);
    } else {
      o.Desconto = TnOcorrenciaTipo30::dsContribTerc;
      if (i >= 0) o.Ocorrencia = codigo(5 + i);
    }
    return o;
  }
  // Reached with no agent code, or with a category in neither list above.
  if (indicador > 0 && remuneracoes > 1 && !Entre(cat, {"02", "22", "23"})) {
    o.SemAdicionais = cod.empty();
    o.Ocorrencia = "05";
    o.Desconto = TnOcorrenciaTipo30::dsContribTerc;
  }
  return o;
}

void AjustarFinaisTipo30(TXRegistroTipo30& r, int codigoImposto, int categESocial, bool funcDem, double valorINSS,
                         double valorINSS13) {
  if (codigoImposto == 650) r.ValorDescSegurado = CentavosTipo30(valorINSS + valorINSS13);
  if (codigoImposto == 660) r.ValorDescSegurado = 0;
  if (categESocial == 107 || categESocial == 108) {
    if (!funcDem)
      r.BaseCalc13Compet = r.Rem13Sal;
    else
      r.Rem13Sal = r.BaseCalc13Compet;
  }
  // This comes after the 107/108 step: zeroing earlier would wipe the base that a dismissed
  // worker's field 17 is copied from, or let field 22 be filled again.
  if (codigoImposto == 660) {
    r.BaseCalcRevSocial = 0;
    r.BaseCalc13Compet = 0;
  }
}
