#include "wagebase/fgts-sefip/nmoxOSefipTipo30.h"

#include <initializer_list>

#include "platform/core/StrUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"

using namespace pl;

namespace {

bool Entre(std::string_view cat, std::initializer_list<std::string_view> lista) {
  for (auto c : lista)
    if (c == cat) return true;
  return false;
}

std::string Aparado(std::string_view s) { return Trim(std::string(s)); }

}  // namespace

std::string ProcessarNumeroCTPS(std::string_view numero, int largura, std::string_view preench) {
  const std::string t = Aparado(numero);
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
  bool temInscricao = false;
  for (char c : digitos)
    if (c != '0') temInscricao = true;
  if (temInscricao && gerarProdutorRural == 1) {
    tipo = std::to_string(tipoInscr - 1);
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
