/*
 * Writes the service-taker records 20 and 21 as lines of 360 characters. Two helpers prepare the
 * values that need a rule, the taker's registration and the GPS payment code; the line builders
 * place what they receive and do not call them. The caller must therefore run the helpers first
 * and store their results in the record.
 */
#include "wagebase/fgts-sefip/nmoxOSefipTipo20.h"

#include "platform/core/StrUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"

using namespace pl;

std::string InscricaoTomadorTipo20(int tipoInscr, std::string_view inscrFederal) {
  const std::string digitos = Trim(LimparStrToInteger(inscrFederal));
  // Kind 2 uses the whole field. Any other kind gets 12 digits behind two blanks, so 123456789
  // becomes two blanks and 000123456789; an empty registration becomes zeros of the same width.
  const std::size_t largura = tipoInscr == 2 ? 14 : 12;
  // Too long: kept whole, so the line refuses it instead of cutting it.
  if (digitos.size() > largura) return digitos;
  // The inner call adds the zeros and the outer one the blanks; swapped, the zeros would fill all
  // 14 positions and the blanks would never appear.
  return PreencherEsquerda(PreencherEsquerda(digitos, static_cast<int>(largura), "0"), 14, " ");
}

std::string CodigoGPSTipo20(int codigoImposto, std::string_view codigoTomador, std::string_view codigoEstab) {
  // The four blanks are the full width of the field, and they are returned whatever codes the
  // taker or the establishment has.
  if (codigoImposto != 130 && codigoImposto != 135 && codigoImposto != 155 && codigoImposto != 608)
    return "    ";
  const std::string tomador = Trim(std::string(codigoTomador));
  const std::string dig = LimparStrToInteger(tomador);
  // At most 9 digits are accepted before std::stoi, which keeps the value within an int. An empty
  // code or 0000 falls back to the establishment's code; a taker code of 123 is used and becomes
  // 0123.
  const bool usaTomador = !dig.empty() && dig.size() <= 9 && std::stoi(dig) >= 1;
  return PreencherEsquerda(usaTomador ? tomador : Trim(std::string(codigoEstab)), 4, "0");
}

std::string MontarLinhaTipo20(const TXRegistroTipo20& r, const std::string& quem) {
  TnLinhaSefip l("20", quem);
  // InscrTomador and CodigoGPS may hold meaningful leading blanks, so they are given blank as the
  // fill character, unlike the company registration.
  l.Literal(1, 2, "20")
      .Numero(3, 3, "tipo de inscrição da empresa", r.TipoInscrEmpresa)
      .Codigo(4, 17, "inscrição da empresa", r.InscrEmpresa)
      .Numero(18, 18, "tipo de inscrição do tomador/obra", r.TipoInscrTomador)
      .Codigo(19, 32, "inscrição do tomador/obra", r.InscrTomador, ' ')
      .Literal(33, 53, std::string(21, '0'))
      .Texto(54, 93, r.Nome)
      .Texto(94, 143, r.Endereco)
      .Texto(144, 163, r.Bairro)
      .Codigo(164, 171, "CEP", r.Cep.empty() ? "0" : r.Cep)
      .Texto(172, 191, r.Municipio)
      .Codigo(192, 193, "UF", Trim(r.UF), ' ', false)
      .Codigo(194, 197, "código de pagamento GPS", r.CodigoGPS, ' ')
      .Numero(198, 212, "salário-família", r.SalFamilia)
      .Literal(213, 227, std::string(15, '0'))
      .Literal(228, 228, "0")
      .Literal(229, 242, std::string(14, '0'))
      .Numero(243, 257, "valor da retenção", r.Retencao)
      .Numero(258, 272, "valor das faturas emitidas para o tomador", r.Faturamento)
      .Literal(273, 317, std::string(45, '0'))
      .Brancos(318, 359)
      .Literal(360, 360, "*");
  return l.Concluir();
}

std::string MontarLinhaTipo21(const TXRegistroTipo21& r, const std::string& quem) {
  TnLinhaSefip l("21", quem);
  // Positions 1 to 53 repeat the layout of record 20 apart from the type, so a change to the
  // company or taker fields there has to be made here too. This function does not test for
  // amounts; a caller that wants to leave out empty records asks TemValor first.
  l.Literal(1, 2, "21")
      .Numero(3, 3, "tipo de inscrição da empresa", r.TipoInscrEmpresa)
      .Codigo(4, 17, "inscrição da empresa", r.InscrEmpresa)
      .Numero(18, 18, "tipo de inscrição do tomador/obra", r.TipoInscrTomador)
      .Codigo(19, 32, "inscrição do tomador/obra", r.InscrTomador, ' ')
      .Literal(33, 53, std::string(21, '0'))
      .Numero(54, 68, "compensação - valor corrigido", r.Compensacao)
      .Codigo(69, 74, "compensação - período início", r.CompetIniCompensacao, ' ')
      .Codigo(75, 80, "compensação - período fim", r.CompetFinCompensacao, ' ')
      .Numero(81, 95, "recolhimento de competências anteriores - valor do INSS sobre folha de pagamento",
              r.RecolhINSS)
      .Numero(96, 110, "recolhimento de competências anteriores - outras entidades sobre folha de pagamento",
              r.RecolhOutrasEntidades)
      .Literal(111, 155, std::string(45, '0'))
      .Brancos(156, 359)
      .Literal(360, 360, "*");
  return l.Concluir();
}
