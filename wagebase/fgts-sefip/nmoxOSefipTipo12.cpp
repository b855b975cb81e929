/*
 * Turns the additional company information of record 12 into one fixed-width line of 360
 * characters. Two small rules prepare values for the record: one reduces an amount to whole cents,
 * the other folds the revenue kinds of several rows into a single character. A separate test tells
 * whether the record holds an amount at all. No state is kept between calls, so the record has to
 * be completely filled before the line is built.
 */
#include "wagebase/fgts-sefip/nmoxOSefipTipo12.h"

#include <cstdio>

#include "platform/core/StrUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"

using namespace pl;

// Looks at the amounts only; a process number, a period or a revenue origin alone does not count.
// A negative amount does count, so it is not mistaken for an empty record.
bool TXRegistroTipo12::TemValor() const {
  return Deducao13SalLicMaternidade != 0 || ReceitaEventoDesportivo != 0 || ComercProducaoPF != 0 ||
         ComercProducaoPJ != 0 || Compensacao != 0 || RecolhINSSFolha != 0 || RecolhOutrasEntFolha != 0 ||
         RecolhINSSComerc != 0 || RecolhOutrasEntComerc != 0 || RecolhINSSEvento != 0 ||
         ValorCooperativas != 0;
}

std::string MontarLinhaTipo12(const TXRegistroTipo12& r, const std::string& quem) {
  TnLinhaSefip l("12", quem);
  // Positions are 1-based and inclusive, and each field starts right after the previous one ends,
  // so resizing one moves all that follow. The zero literals fill positions for which the record
  // has no member.
  l.Literal(1, 2, "12")
      .Numero(3, 3, "tipo de inscrição da empresa", r.TipoInscrEmpresa)
      .Codigo(4, 17, "inscrição da empresa", r.InscrEmpresa)
      .Literal(18, 53, std::string(36, '0'))
      .Numero(54, 68, "dedução 13º salário licença maternidade", r.Deducao13SalLicMaternidade)
      .Numero(69, 83, "receita evento desportivo/patrocínio", r.ReceitaEventoDesportivo)
      .Codigo(84, 84, "indicativo origem da receita", r.OrigemReceita.empty() ? " " : r.OrigemReceita, ' ')
      .Numero(85, 99, "comercialização da produção - pessoa física", r.ComercProducaoPF)
      .Numero(100, 114, "comercialização da produção - pessoa jurídica", r.ComercProducaoPJ)
      .Codigo(115, 125, "número do processo", r.Processo, ' ')
      .Codigo(126, 129, "ano do processo", r.ProcessoAno, ' ')
      .Codigo(130, 134, "vara/JCJ", r.VaraJCJ, ' ')
      .Codigo(135, 140, "período início", r.PeriodoIni, ' ')
      .Codigo(141, 146, "período fim", r.PeriodoFim, ' ')
      .Numero(147, 161, "compensação - valor corrigido", r.Compensacao)
      .Codigo(162, 167, "compensação - período início", r.CompetIniCompensacao, ' ')
      .Codigo(168, 173, "compensação - período fim", r.CompetFinCompensacao, ' ')
      .Numero(174, 188, "recolhimento de competências anteriores - valor do INSS sobre folha de pagamento",
              r.RecolhINSSFolha)
      .Numero(189, 203, "recolhimento de competências anteriores - outras entidades sobre folha de pagamento",
              r.RecolhOutrasEntFolha)
      .Numero(204, 218, "recolhimento de competências anteriores - INSS sobre comercialização da produção",
              r.RecolhINSSComerc)
      .Numero(219, 233,
              "recolhimento de competências anteriores - outras entidades sobre comercialização da produção",
              r.RecolhOutrasEntComerc)
      .Numero(234, 248, "recolhimento de competências anteriores - INSS sobre evento desportivo/patrocínio",
              r.RecolhINSSEvento)
      .Literal(249, 293, std::string(45, '0'))
      .Numero(294, 308, "valores pagos a cooperativas de trabalho", r.ValorCooperativas)
      .Literal(309, 353, std::string(45, '0'))
      .Brancos(354, 359)
      .Literal(360, 360, "*");
  return l.Concluir();
}

std::string OrigemReceitaTipo12(const std::string& atual, std::string_view tipo) {
  const std::string t = Trim(std::string(tipo));
  if (t.empty()) return atual;
  if (Trim(atual).empty()) return t;
  // "A" is final: from blank, the kinds E, E, P give E, E, A, and a further E differs from "A" and
  // gives "A" again.
  return t == atual ? atual : "A";
}

std::int64_t CentavosTexto15(double valor) {
  char buf[64];
  // Fifteen digits absorb binary noise: 0.29 × 100 is slightly below 29 as a double but prints as
  // 29, where truncation would give 28.
  std::snprintf(buf, sizeof buf, "%.15g", valor * 100);
  const std::string s = buf;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return 0;
  // A fraction, an exponent or a non-number leaves a character that is not a digit, so the result
  // is 0: 10.005 prints as 1000.5, and 1e15 cents prints as 1e+15.
  for (std::size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return 0;
  // The limit of 18 digits keeps std::stoll within 64 bits; the sign is still in s, so negative
  // amounts stay negative.
  return s.size() - i > 18 ? 0 : std::stoll(s);
}
