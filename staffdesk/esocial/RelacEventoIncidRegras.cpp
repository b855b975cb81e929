/*
 * Turns an event's structure code into a suggested rubric nature and supplies the incidence
 * options for the combos. The suggestion comes from a small pattern table searched from the top.
 * Each option list is a single string of "caption=value" items parted by ";", and
 * ItensComboIncidencia is the reader of that format. The two sides must stay in step: a caption
 * can hold neither ";" nor "=", and values are written without leading zeros, which the reader
 * puts back for display.
 */
#include "staffdesk/esocial/RelacEventoIncidRegras.h"

#include "platform/core/StrUtils.h"

namespace staffdesk {

int SugestaoNaturezaPorEstrutura(std::string_view estrutura) {
  static const std::pair<const char*, int> regras[] = {{"02.08", 4050}, {"02.09.01.08", 4050},
                                                       {"04.05", 4051}, {"05.15", 4051},
                                                       {"02.04", 9930}, {"04.04", 9931}};
  // Captures the view by value, without copying the characters; that is enough because the lambda
  // is used only during this call.
  auto casa = [estrutura](std::string_view padrao) {
    if (estrutura == padrao) return true;
    // A cut can equal only a pattern of its own length, so a prefix pattern of another length
    // needs that length added here. The size test comes first because substr on a shorter code
    // would just return the whole code, already compared above.
    for (std::size_t n : {8u, 5u, 2u})
      if (estrutura.size() >= n && estrutura.substr(0, n) == padrao) return true;
    return false;
  };
  for (const auto& [padrao, natureza] : regras)
    if (casa(padrao)) return natureza;
  // No row carries 0, so callers can tell "no suggestion" from a real nature.
  return 0;
}

// The string is built on the first call, once even if threads meet there, and lives until the
// program ends, so callers may keep the reference. The other three lists work the same way.
const std::string& ListaIncidenciaContribSindical() {
  // Adjacent literals are joined with nothing between them. An item's ";" and the space at a break
  // inside a caption must therefore be written in the pieces themselves; a forgotten ";" would
  // melt two items into one.
  static const std::string l =
      "00 - Não é base de cálculo=0;11 - Base de cálculo=11;31 - Valor da contribuição sindical laboral "
      "descontada=31;91 - Incidência suspensa em decorrência de decisão judicial=91";
  return l;
}

// The codes here have two to four digits. A 90xx code is the plain code plus 9000, with its
// exigibility suspended: 41 and 9041 both concern the monthly PSO deduction. Not every plain code
// has such a partner; 15 has none.
const std::string& ListaIncidenciaIRRF() {
  // The number is written twice in each item, padded in the caption and bare after "=", as in "01
  // - ...=1". Both must be changed together, or the combo would show one code and hold another.
  static const std::string l =
      "00 - Rendimento não tributável=0;"
      "01 - Rendimento não tributável em função de acordos internacionais de bitributação=1;"
      "09 - Verba transitada pela folha de pagamento de natureza diversa de rendimento ou "
      "retenção/isenção/dedução de "
      "IR (exemplo: desconto de convênio farmácia, desconto de consignações, etc.)=9;"
      "11 - Rendimentos tributáveis - Remuneração mensal=11;12 - Rendimentos tributáveis - 13º salário=12;"
      "13 - Rendimentos tributáveis - Férias=13;14 - Rendimentos tributáveis - PLR=14;"
      "15 - Rendimentos tributáveis - Rendimentos Recebidos Acumuladamente - RRA=15;"
      "31 - Retenção do IRRF efetuada sobre: Remuneração mensal=31;32 - Retenção do IRRF efetuada sobre: 13º "
      "salário=32;33 - Retenção do IRRF efetuada sobre: Férias=33;34 - Retenção do IRRF efetuada sobre: "
      "PLR=34;"
      "35 - Retenção do IRRF efetuada sobre: RRA=35;"
      "41 - Dedução do rendimento tributável do IRRF: Previdência Social Oficial - PSO - Remuneração "
      "mensal=41;"
      "42 - Dedução do rendimento tributável do IRRF: PSO - 13º salário=42;"
      "43 - Dedução do rendimento tributável do IRRF: PSO - Férias=43;"
      "44 - Dedução do rendimento tributável do IRRF: PSO - RRA=44;"
      "46 - Dedução do rendimento tributável do IRRF: Previdência complementar - Salário mensal=46;"
      "47 - Dedução do rendimento tributável do IRRF: Previdência complementar - 13º salário=47;"
      "48 - Dedução do rendimento tributável do IRRF: Previdência complementar - Férias=48;"
      "51 - Dedução do rendimento tributável do IRRF: Pensão alimentícia - Remuneração mensal=51;"
      "52 - Dedução do rendimento tributável do IRRF: Pensão alimentícia - 13º salário=52;"
      "53 - Dedução do rendimento tributável do IRRF: Pensão alimentícia - Férias=53;"
      "54 - Dedução do rendimento tributável do IRRF: Pensão alimentícia - PLR=54;"
      "55 - Dedução do rendimento tributável do IRRF: Pensão alimentícia - RRA=55;"
      "61 - Dedução do rendimento tributável do IRRF: FAPI - Remuneração mensal=61;"
      "62 - Dedução do rendimento tributável do IRRF: FAPI - 13º salário=62;"
      "63 - Dedução do rendimento tributável do IRRF: Fundação de previdência complementar do servidor "
      "público - "
      "Remuneração mensal=63;"
      "64 - Dedução do rendimento tributável do IRRF: Fundação de previdência complementar do servidor "
      "público - 13º "
      "salário=64;"
      "65 - Dedução do rendimento tributável do IRRF: Fundação de previdência complementar do servidor "
      "público - "
      "Férias=65;"
      "66 - Dedução do rendimento tributável do IRRF: FAPI - Férias=66;"
      "67 - Dedução do rendimento tributável do IRRF: Plano privado coletivo de assistência à saúde=67;"
      "70 - Isenção do IRRF: Parcela isenta 65 anos - Remuneração mensal=70;"
      "71 - Isenção do IRRF: Parcela isenta 65 anos - 13º salário=71;72 - Isenção do IRRF: Diárias=72;"
      "73 - Isenção do IRRF: Ajuda de custo=73;"
      "74 - Isenção do IRRF: Indenização e rescisão de contrato, inclusive a título de PDV e acidentes de "
      "trabalho=74;"
      "75 - Isenção do IRRF: Abono pecuniário=75;"
      "76 - Isenção do IRRF: Rendimento de beneficiário com moléstia grave ou acidente em serviço - "
      "Remuneração "
      "mensal=76;"
      "77 - Isenção do IRRF: Rendimento de beneficiário com moléstia grave ou acidente em serviço - 13º "
      "salário=77;"
      "78 - Isenção do IRRF: Valores pagos a titular ou sócio de microempresa ou empresa de pequeno porte, "
      "exceto "
      "pró-labore e aluguéis=78;"
      "79 - Isenção do IRRF: Outras isenções=79;81 - Demandas judiciais: Depósito judicial=81;"
      "82 - Demandas judiciais: Compensação judicial do ano-calendário=82;"
      "83 - Demandas judiciais: Compensação judicial de anos anteriores=83;"
      "91 - Incidência suspensa em decorrência de decisão judicial - Remuneração mensal=91;"
      "92 - Incidência suspensa em decorrência de decisão judicial - 13º salário=92;"
      "93 - Incidência suspensa em decorrência de decisão judicial - Férias=93;"
      "94 - Incidência suspensa em decorrência de decisão judicial - PLR=94;"
      "95 - Incidência suspensa em decorrência de decisão judicial - RRA=95;"
      "700 - Auxílio Moradia=700;"
      "701 - Parte não tributável do valor de serviço de transporte de passageiros ou cargas=701;"
      "9011 - Exigibilidade suspensa: Remuneração mensal=9011;9012 - Exigibilidade suspensa: 13º "
      "salário=9012;"
      "9013 - Exigibilidade suspensa: Férias=9013;9014 - Exigibilidade suspensa: PLR=9014;"
      "9031 - Exigibilidade suspensa: Retenção do IRRF - Remuneração mensal=9031;"
      "9032 - Exigibilidade suspensa: Retenção do IRRF - 13º salário=9032;"
      "9033 - Exigibilidade suspensa: Retenção do IRRF - Férias=9033;"
      "9034 - Exigibilidade suspensa: Retenção do IRRF - PLR=9034;"
      "9041 - Exigibilidade suspensa: Dedução PSO - Remuneração mensal=9041;"
      "9042 - Exigibilidade suspensa: Dedução PSO - 13º salário=9042;"
      "9043 - Exigibilidade suspensa: Dedução PSO - Férias=9043;"
      "9046 - Exigibilidade suspensa: Previdência complementar - Salário mensal=9046;"
      "9047 - Exigibilidade suspensa: Previdência complementar - 13º salário=9047;"
      "9048 - Exigibilidade suspensa: Previdência complementar - Férias=9048;"
      "9051 - Exigibilidade suspensa: Pensão alimentícia - Remuneração mensal=9051;"
      "9052 - Exigibilidade suspensa: Pensão alimentícia - 13º salário=9052;"
      "9053 - Exigibilidade suspensa: Pensão alimentícia - Férias=9053;"
      "9054 - Exigibilidade suspensa: Pensão alimentícia - PLR=9054;"
      "9061 - Exigibilidade suspensa: FAPI - Remuneração mensal=9061;"
      "9062 - Exigibilidade suspensa: FAPI - 13º salário=9062;"
      "9063 - Exigibilidade suspensa: Fundação de previdência complementar do servidor público - Remuneração "
      "mensal=9063;"
      "9064 - Exigibilidade suspensa: Fundação de previdência complementar do servidor público - 13º "
      "salário=9064;"
      "9065 - Exigibilidade suspensa: Fundação de previdência complementar do servidor público - Férias=9065;"
      "9066 - Exigibilidade suspensa: FAPI - Férias=9066;"
      "9067 - Exigibilidade suspensa: Plano privado coletivo de assistência à saúde=9067;"
      "9082 - Exigibilidade suspensa: Compensação judicial do ano-calendário=9082;"
      "9083 - Exigibilidade suspensa: Compensação judicial de anos anteriores=9083;"
      "9831 - Depósito judicial - Mensal=9831;9832 - Depósito judicial - 13º salário=9832;"
      "9833 - Depósito judicial - Férias=9833;9834 - Depósito judicial - PLR=9834";
  return l;
}

// A number has meaning only within its own list: 31 is the worker's discounted contribution here,
// tax withheld on monthly pay in the IRRF list and the union contribution in the first one. A
// stored value must be read with the list it was chosen from.
const std::string& ListaIncidenciaCP() {
  static const std::string l =
      "00 - Não é base de cálculo=0;01 - Não é base de cálculo em função de acordos internacionais de "
      "previdência "
      "social=1;11 - Base de cálculo das contribuições sociais - Mensal=11;12 - Base de cálculo das "
      "contribuições "
      "sociais - 13º salário=12;13 - Exclusiva do empregador - Mensal=13;14 - Exclusiva do empregador - 13º "
      "salário=14;15 - Exclusiva do segurado - Mensal=15;16 - Exclusiva do segurado - 13º salário=16;"
      "21 - Salário-maternidade mensal, pago pelo empregador=21;22 - Salário-maternidade - 13º salário, pago "
      "pelo "
      "empregador=22;25 - Salário-maternidade mensal, pago pelo INSS=25;26 - Salário-maternidade - 13º "
      "salário, "
      "pago pelo INSS=26;31 - Contribuição descontada do segurado sobre salário de contribuição: Mensal=31;"
      "32 - Contribuição descontada do segurado sobre salário de contribuição: 13º salário=32;"
      "34 - Contribuição descontada do segurado sobre salário de contribuição: SEST=34;"
      "35 - Contribuição descontada do segurado sobre salário de contribuição: SENAT=35;"
      "51 - Salário-família=51;91 - Incidência suspensa em decorrência de decisão judicial - Mensal=91;"
      "92 - Incidência suspensa em decorrência de decisão judicial - 13º salário=92;"
      "93 - Incidência suspensa em decorrência de decisão judicial - Salário-maternidade=93;"
      "94 - Incidência suspensa em decorrência de decisão judicial - Salário-maternidade 13º salário=94";
  return l;
}

// Here 21 is the indemnified notice, while in the CP list it is maternity pay. Code 91 is a
// suspension by court decision in all four lists.
const std::string& ListaIncidenciaFGTS() {
  static const std::string l =
      "00 - Não é base de cálculo do FGTS=0;11 - Base de cálculo do FGTS mensal=11;12 - Base de cálculo do "
      "FGTS "
      "13º salário=12;21 - Base de cálculo do FGTS aviso prévio indenizado=21;91 - Incidência suspensa em "
      "decorrência de decisão judicial - FGTS mensal=91;92 - Incidência suspensa em decorrência de decisão "
      "judicial - FGTS 13º salário=92;93 - Incidência suspensa em decorrência de decisão judicial - FGTS "
      "aviso "
      "prévio indenizado=93";
  return l;
}

// Keeps the order of the list and any duplicates, and returns strings of its own, so the source
// may go away afterwards. An item "09 - Verba...=9" becomes the pair ("09 - Verba...", "09"):
// description first, value second.
std::vector<std::pair<std::string, std::string>> ItensComboIncidencia(std::string_view lista) {
  std::vector<std::pair<std::string, std::string>> r;
  for (const std::string& item : pl::StrToStrArray(lista, ";")) {
    // Splits at the first "=", so one inside a caption would cut it short and put the rest into
    // the value.
    const auto igual = item.find('=');
    // Skips a piece without "=", such as an empty one, rather than offering an option with no
    // value.
    if (igual == std::string::npos) continue;
    std::string valor = item.substr(igual + 1);
    // One zero in front is enough for a single digit: "0" becomes "00" and "9" becomes "09", while
    // "11", "700" and "9011" stay as they are. As text "9" and "09" differ, so a stored number
    // needs the same padding to find its item.
    if (valor.size() < 2) valor.insert(valor.begin(), '0');
    r.emplace_back(item.substr(0, igual), valor);
  }
  return r;
}

}  // namespace staffdesk
