#pragma once
// The SEFIP additional company information record (12) as a line, and the
// small rules of its values. Amounts are in cents; a negative amount or a
// value that does not fit its field is refused naming the field and the
// company.
#include <cstdint>
#include <string>
#include <string_view>

struct TXRegistroTipo12 {
  int TipoInscrEmpresa = 0;                                // field 2, from record 10
  std::string InscrEmpresa;                                // field 3, from record 10
  std::int64_t Deducao13SalLicMaternidade = 0;             // field 5
  std::int64_t ReceitaEventoDesportivo = 0;                // field 6
  std::string OrigemReceita = " ";                         // field 7: blank, a kind or "A"
  std::int64_t ComercProducaoPF = 0;                       // field 8
  std::int64_t ComercProducaoPJ = 0;                       // field 9
  std::string Processo, ProcessoAno, VaraJCJ;              // fields 10 to 12, as written (empty: blanks)
  std::string PeriodoIni, PeriodoFim;                      // fields 13 and 14 (YYYYMM or empty)
  std::int64_t Compensacao = 0;                            // field 15
  std::string CompetIniCompensacao, CompetFinCompensacao;  // fields 16 and 17
  std::int64_t RecolhINSSFolha = 0;                        // field 18
  std::int64_t RecolhOutrasEntFolha = 0;                   // field 19
  std::int64_t RecolhINSSComerc = 0;                       // field 20
  std::int64_t RecolhOutrasEntComerc = 0;                  // field 21
  std::int64_t RecolhINSSEvento = 0;                       // field 22
  std::int64_t ValorCooperativas = 0;                      // field 26
  // One of the amounts read by the rule of writing is not zero.
  bool TemValor() const;
};

// The 360 characters of the line (without the line end).
std::string MontarLinhaTipo12(const TXRegistroTipo12& r, const std::string& quem);

// The origin of the sports-event revenue after one more row of kind `tipo`:
// the first non-empty kind, "A" once two different kinds were seen.
std::string OrigemReceitaTipo12(const std::string& atual, std::string_view tipo);

// Cents of a sports-event amount: the amount × 100 written with at most 15
// significant digits and read back; a text that is not whole counts 0.
std::int64_t CentavosTexto15(double valor);
