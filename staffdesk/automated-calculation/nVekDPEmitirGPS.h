#pragma once
// The GPS guide (Guia da Previdência Social) in the bar-code model: the
// form's fields 1 to 11, the 48-digit line and the 44-digit interleaved 2 of 5
// bar code of the FEBRABAN collection standard — product 8, segment 5
// (government bodies), value identifier 8 (real value, check digits by
// module 11), body 0270 (INSS) and the GPS free field. The emission screen
// "TnVekDPEmitirGPS" prints one guide per establishment, payment code and
// competence of the company's open GPS debits.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodigoArrecadacao.h"
#include "platform/core/DateUtils.h"

namespace staffdesk {

struct TnGuiaGPS {
  std::vector<std::string> Contribuinte;  // field 1: name, phone and address lines
  pl::TDateTime Vencimento = 0;            // field 2
  int CodigoPagamento = 0;                 // field 3
  pl::TDateTime Competencia = 0;           // field 4
  std::string Identificador;               // field 5: CNPJ, CEI or NIT (digits)
  double ValorINSS = 0;                    // field 6
  double ValorOutrasEntidades = 0;         // field 9
  double ValorAtmMultaJuros = 0;           // field 10
  // Field 11: the sum of 6, 9 and 10 in cents.
  long long TotalCentavos() const;
};

// The kind of a GPS identifier by its digits: 1 CNPJ (14), 2 CEI (12),
// 3 NIT/PIS or CPF (11); raises for any other.
int TipoIdentificadorGPS(std::string_view identificador);
// 12.345.678/0001-90, 12.345.67890/12, 123.45678.90-1.
std::string FormatarIdentificadorGPS(std::string_view identificador);

// The 25 digits after the body code: payment code (4), identifier (14, zeros
// on the left), competence as AAAAMM (6) and the identifier's kind (1).
std::string CampoLivreGPS(int codigoPagamento, std::string_view identificador, pl::TDateTime competencia);
// The guide's code: its total, body 0270 and its free field.
pl::TnCodigoArrecadacao CodigoBarrasGPS(const TnGuiaGPS& g);

// The charges of a federal contribution paid late (Lei 9.430/1996, art. 61):
// the fine of 0.33% per day from the day after the due date up to the
// payment day, at most 20%; the interest at the Selic rates of the months
// after the due month up to the one before the payment month, plus 1% in the
// payment month (none when paid in the due month). Both on `valor`, to the
// cent. `selic` gives a month's rate in percent (none when not registered:
// the charges are refused naming the month).
struct TnAcrescimosGPS {
  double Multa = 0, Juros = 0;
};
TnAcrescimosGPS AcrescimosMoraGPS(double valor, pl::TDateTime vencimento, pl::TDateTime pagamento,
                                  const std::function<std::optional<double>(pl::TDateTime)>& selic);

// Writes the guide as one A4 page (the form, its line above the bars).
void GravarGuiaGPSPdf(const std::string& arquivo, const TnGuiaGPS& g);

}  // namespace staffdesk
