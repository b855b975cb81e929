#pragma once
// Hand-written periodic eSocial files of the import benchmarks (S-1.3,
// inside their return envelopes): an S-1200 with one statement of two
// establishments of three items each, an S-1210 with two payments and two
// dependants, an S-1299 closing of one month.
#include <string>

namespace bench_esocial {

// A CPF whose check digits agree, from nine base digits.
inline std::string CpfComDigitos(std::string nove) {
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (nove[i] - '0') * (n + 1 - i);
    nove += static_cast<char>('0' + (soma * 10) % 11 % 10);
  }
  return nove;
}

inline std::string Cpf(int i) { return CpfComDigitos(std::to_string(100000000 + i)); }

inline std::string Arquivo(int i) {
  std::string itens;
  for (int e = 1; e <= 2; ++e) {
    itens += "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>1234567800019" + std::to_string(e) +
             "</nrInsc><codLotacao>LOT" + std::to_string(e) + "</codLotacao><remunPerApur><matricula>M" +
             std::to_string(i) + "</matricula>";
    for (int r = 1; r <= 3; ++r)
      itens += "<itensRemun><codRubr>R" + std::to_string(r) + "</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>1"
               "</qtdRubr><vrRubr>1500.50</vrRubr><indApurIR>0</indApurIR></itensRemun>";
    itens += "</remunPerApur></ideEstabLot>";
  }
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\"><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
         "evtRemun/v_S_01_03_00\"><evtRemun Id=\"ID11234567800000020240305100000" + std::to_string(10000 + i) +
         "\"><ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-03</perApur><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678"
         "</nrInsc></ideEmpregador><ideTrabalhador><cpfTrab>" + Cpf(i) + "</cpfTrab></ideTrabalhador><dmDev>"
         "<ideDmDev>FOLHA1</ideDmDev><codCateg>101</codCateg><infoPerApur>" + itens +
         "</infoPerApur></dmDev></evtRemun></eSocial></evento><recibo><eSocial><retornoEvento><recibo><nrRecibo>1.2." +
         std::to_string(i) + "</nrRecibo></recibo><processamento><dhProcessamento>2024-04-02T08:15:00"
         "</dhProcessamento></processamento></retornoEvento></eSocial></recibo></retornoProcessamentoDownload>"
         "</eSocial>";
}


inline std::string Envelopar(const std::string& evento, int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\">" + evento + "</evento><recibo><eSocial><retornoEvento>"
         "<recibo><nrRecibo>1.2." + std::to_string(i) + "</nrRecibo></recibo><processamento><dhProcessamento>"
         "2024-04-02T08:15:00</dhProcessamento></processamento></retornoEvento></eSocial></recibo>"
         "</retornoProcessamentoDownload></eSocial>";
}

inline std::string ArquivoS1210(int i) {
  return Envelopar("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtPgtos/v_S_01_03_00\"><evtPgtos Id=\"ID2"
                   "1234567800000020240305100000" + std::to_string(10000 + i) + "\"><ideEvento><indRetif>1</indRetif>"
                   "<perApur>2024-03</perApur><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideBenef><cpfBenef>" +
                   Cpf(i) + "</cpfBenef><infoPgto><dtPgto>2024-03-05</dtPgto><tpPgto>1</tpPgto><perRef>2024-02"
                   "</perRef><ideDmDev>FOLHA1</ideDmDev><vrLiq>2500.75</vrLiq></infoPgto><infoPgto><dtPgto>2024-03-20"
                   "</dtPgto><tpPgto>1</tpPgto><perRef>2024-03</perRef><ideDmDev>ADTO1</ideDmDev><vrLiq>800.00</vrLiq>"
                   "</infoPgto><infoIRComplem><infoDep><cpfDep>22233344405</cpfDep><dtNascto>2015-02-03</dtNascto>"
                   "<nome>Bia</nome></infoDep><infoDep><cpfDep>33344455506</cpfDep><dtNascto>2018-07-09</dtNascto>"
                   "<nome>Caio</nome></infoDep></infoIRComplem></ideBenef></evtPgtos></eSocial>",
                   i);
}

inline std::string Periodo(int i) {
  const int ano = 2015 + i / 12, mes = i % 12 + 1;
  return std::to_string(ano) + (mes < 10 ? "-0" : "-") + std::to_string(mes);
}

inline std::string ArquivoS1299(int i) {
  return Envelopar("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtFechaEvPer/v_S_01_03_00\"><evtFechaEvPer "
                   "Id=\"ID1123456780000002024040210000000001\"><ideEvento><indApuracao>1</indApuracao><perApur>" +
                   Periodo(i) + "</perApur><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoFech><evtRemun>S"
                   "</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd><evtContratAvNP>N</evtContratAvNP>"
                   "<evtInfoComplPer>N</evtInfoComplPer></infoFech></evtFechaEvPer></eSocial>",
                   i);
}

}  // namespace bench_esocial
