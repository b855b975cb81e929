#pragma once
// The Bradesco 250-position payslip remittance on Firebird and PostgreSQL:
// every record type by position, the credit, debit and net lines, the
// receipt counts and the payee's own totals and bases.
#include "wagebase/salarypayment/nMoxOExportBradesco250.h"
#include "wagebase/tests/Holerite100Base.h"

namespace teste_regras {

class Bradesco250 : public Holerite100 {
 protected:
  static TRegE& Payee250(TArqSal& d, int contr, const std::string& nome, int tipoExp) {
    TRegE& e = Payee(d, contr, nome, tipoExp);
    e.DigitoConta = "4";
    e.PISFunc = "12345678901";
    e.NumeroCTPS = 4567;
    e.DataAdm = pl::EncodeDate(2020, 1, 2);
    e.CargaHorSemanal = 44;
    if (tipoExp == 2) {
      e.DataInicialPerAquis = pl::EncodeDate(2024, 1, 1);
      e.DataFinalPerAquis = pl::EncodeDate(2024, 12, 31);
      e.DataInicialFerias = pl::EncodeDate(2025, 7, 10);
      e.DiasFaltasFerias = 2;
    }
    return e;
  }
  static void Ev250(TArqSal& d, int contr, int tipoExp, int codigo, int tipo, const std::string& descr,
                    double valor, double refer = 0, const std::string& estrut = "", double base = 0,
                    int empresa = 1) {
    Ev(d, contr, tipoExp, codigo, tipo, descr, valor, refer, empresa);
    d.GetRegEv(d.TotalRegEv() - 1).CodigoEstrut = estrut;
    d.GetRegEv(d.TotalRegEv() - 1).BaseEvento = base;
  }
  // Contract 1's salary (two credits, two debits, an FGTS of kind 4, a
  // kind-7 event, the totals) and, last, its vacation with deductions above
  // the earnings; contract 2 without events; contract 3 with two credits and
  // two debits. Another company's contract 1 has events in the list.
  static void Dados250(TArqSal& d) {
    d.NumContrHolerit = "123456";
    d.NomeEmpresa = "Empresa Um";
    d.InscrFederal = "12345678000195";
    Payee250(d, 1, "Ana Conceição", 1);
    Ev250(d, 1, 1, 1, 1, "Horas normais", 3000, 13200, "01.01.01.01");
    Ev250(d, 1, 1, 4, 2, "Salário família", 60);
    Ev250(d, 1, 1, 10, 3, "INSS", 90, 7.5, "98.02.01", 3060);
    Ev250(d, 1, 1, 15, 3, "IRRF", 40, 0, "98.03.01", 2930);
    Ev250(d, 1, 1, 16, 4, "FGTS", 240, 0, "98.01.01", 3000);
    Ev250(d, 1, 1, 20, 7, "Plano de saúde", 12.5);
    Ev250(d, 1, 1, 21, 3, "Plano de saúde férias", 0);
    Ev250(d, 1, 1, 5002, 0, "Salário", 3000);
    Ev250(d, 1, 1, 5020, 0, "Líquido", 2930, 1, "", 2);
    Ev250(d, 1, 1, 5041, 0, "Base INSS", 3060);
    Ev250(d, 1, 1, 1, 1, "Horas normais", 777, 0, "98.01.01", 5000, 2);
    Ev250(d, 1, 1, 5002, 0, "Salário", 9999, 0, "", 0, 2);
    Payee250(d, 2, "Bruno", 1);
    Payee250(d, 3, "Carla Souza", 1);
    Ev250(d, 3, 1, 1, 1, "Horas normais", 1500, 6000);
    Ev250(d, 3, 1, 3, 1, "Aulas extras", 200);
    Ev250(d, 3, 1, 10, 3, "INSS", 100, 8);
    Ev250(d, 3, 1, 11, 3, "INSS adicional", 20);
    Payee250(d, 1, "Ana Conceição", 2);
    Ev250(d, 1, 2, 1, 1, "Horas normais", 800, 1800);
    Ev250(d, 1, 2, 10, 3, "INSS", 900);
    Ev250(d, 1, 2, 15, 3, "IRRF", 0, 0, "98.03.02", 800);
  }
};

TEST_P(Bradesco250, EveryRecordByPosition) {
  TArqSal d;
  Dados250(d);
  auto e = Exportador<TmoxOExportBradesco250>();
  e->DataGerac = pl::EncodeDate(2025, 7, 1);
  const std::string caminho = e->GravarArquivo(d);
  EXPECT_EQ(caminho, pasta_ + "/12345678000195.txt");  // test mode: no sequence part
  EXPECT_EQ(Bytes(caminho), Golden("Bradesco250.golden"));
  const auto l = Linhas(caminho);
  ASSERT_EQ(l.size(), 34u);
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].size(), 250u) << l[i];
    EXPECT_EQ(Campo(l[i], 246, 250), (i < 9 ? "0000" : "000") + std::to_string(i + 1));
  }
  // Company header: the CNPJ in 9, 4 and 2 digits.
  const std::string& h = l[0];
  EXPECT_EQ(Campo(h, 1, 68),
            "0REMESSA HPAG EMPRESA"
            "000123456"
            "000000007"
            "012345678"
            "0001"
            "95"
            "01072025"
            "I"
            "00777");
  EXPECT_EQ(Campo(h, 69, 245), B(177));
  // Receipt header: the CPF of 10 digits with its leading zero.
  const std::string& r = l[1];
  EXPECT_EQ(Campo(r, 1, 43),
            "1I001"
            "062025"
            "04072025"
            "0237"
            "01234"
            "0000000000123"
            "04");
  EXPECT_EQ(Campo(r, 44, 54),
            "012345678"
            "90");
  EXPECT_EQ(Campo(r, 55, 90), "12345678901" + B(3) + "MG123" + B(8) + "000004567");
  EXPECT_EQ(Campo(r, 91, 180),
            "ANA CONCEICAO" + B(17) + "000000000001" + "ANALISTA DE SISTEMAS" + B(20) + "02012020");
  EXPECT_EQ(Campo(r, 181, 245), B(65));
  // Two credits and their total, two debits and theirs, the kind-7 line
  // without a total, the net line; the other company's events are neither
  // written nor summed.
  EXPECT_EQ(Campo(l[2], 1, 38), "20001HORAS NORM 220:00 HS0000003000001");
  EXPECT_EQ(Campo(l[3], 1, 5), "20004");
  EXPECT_EQ(Campo(l[4], 1, 38), "2TOTAL DOS CREDITOS      0000003060002");
  EXPECT_EQ(Campo(l[5], 1, 38), "20010INSS          7,50 %0000000090003");
  EXPECT_EQ(Campo(l[7], 1, 38), "2TOTAL DOS DEBITOS       0000000130004");
  EXPECT_EQ(Campo(l[8], 1, 38), "20020PLANO DE SAUDE     00000000012500");
  EXPECT_EQ(Campo(l[9], 1, 38), "2TOTAL LIQUIDO           0000002930005");
  EXPECT_EQ(Campo(l[9], 39, 245), B(207));
  // General information: the payee's own bases.
  const std::string& i = l[10];
  EXPECT_EQ(Campo(i, 1, 62),
            "404072025"
            "02"
            "01"
            "44"
            "000000300000"
            "00"
            "S" +
                std::string(32, '0'));
  EXPECT_EQ(Campo(i, 63, 158),
            "000000306000"
            "000000000000"
            "000000293000"
            "000000000000"
            "000000000000"
            "000000000000"
            "000000300000"
            "000000024000");
  EXPECT_EQ(Campo(i, 159, 245), B(87));
  EXPECT_EQ(Campo(l[11], 1, 245), "500009" + B(239));
  // A payee without events: a net line of zero.
  EXPECT_EQ(Campo(l[13], 1, 38), "2TOTAL LIQUIDO           0000000000005");
  EXPECT_EQ(Campo(l[15], 1, 6), "500002");
  // Two credits and two debits: eight lines in the receipt.
  EXPECT_EQ(Campo(l[23], 1, 38), "2TOTAL LIQUIDO           0000001580005");
  EXPECT_EQ(Campo(l[25], 1, 6), "500008");
  // The vacation: its own month, dates and bases; deductions above the
  // earnings, so no net line; the debit total still closes the debits when
  // the last debit (of amount zero) gets no line.
  EXPECT_EQ(Campo(l[26], 1, 11), "1I001072025");
  EXPECT_EQ(Campo(l[30], 1, 38), "2TOTAL DOS DEBITOS       0000000900004");
  EXPECT_EQ(Campo(l[31], 1, 62),
            "404072025000044" + std::string(12, '0') + "02S" + "01012024311220241007202508082025");
  EXPECT_EQ(Campo(l[31], 111, 122), "000000080000");
  EXPECT_EQ(Campo(l[32], 1, 6), "500005");
  EXPECT_EQ(l[33], "900034" + B(239) + "00034");
}

TEST_P(Bradesco250, FileNameAndReceiptType) {
  TArqSal d;
  Dados250(d);
  pl::SetModoTeste(false);
  auto e = Exportador<TmoxOExportBradesco250>();
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195-007.txt");
  e->NSA = 1234;
  e->PastaArq = pasta_ + "/";
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195-1234.txt");
  struct Caso {
    int calc, tipoExp;
    const char* tipo;
  } casos[] = {{0, 2, "004"},  {0, 1, ""},     {7, 1, "016"},  {10, 1, "007"}, {15, 1, "011"},
               {20, 1, "018"}, {23, 1, "005"}, {52, 1, "004"}, {2, 1, ""}};
  for (const auto& c : casos)
    EXPECT_EQ(TmoxOExportBradesco250::TipoComprovante(c.calc, c.tipoExp), c.tipo) << c.calc;
  EXPECT_EQ(TmoxOExportBradesco250::IdentificadorEvento(2), "1");
  EXPECT_EQ(TmoxOExportBradesco250::IdentificadorEvento(3), "3");
  EXPECT_EQ(TmoxOExportBradesco250::IdentificadorEvento(7), "");
  // An empty receipt type is written as zeros.
  pl::SetModoTeste(true);
  e->CodigoTipoCalc = 2;
  EXPECT_EQ(Campo(Linhas(e->GravarArquivo(d))[1], 1, 5), "1I000");
}

TEST_P(Bradesco250, RefusedValuesLeaveNoFile) {
  struct Caso {
    const char* nome;
    std::function<void(TArqSal&)> mudar;
    std::string trecho;
  } casos[] = {
      {"CPF of 12 digits", [](TArqSal& d) { d.GetRegE(1).CpfFunc = 123456789012; },
       "O CPF '123456789012' do favorecido 2 (Bruno) não cabe"},
      {"account too long", [](TArqSal& d) { d.GetRegE(1).NumeroConta = "12345678901234"; },
       "A conta '12345678901234-4' do favorecido 2 (Bruno) não cabe"},
      {"amount too wide", [](TArqSal& d) { Ev250(d, 2, 1, 1, 1, "Horas", 1e10); }, "VALOR"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TArqSal d;
    Dados250(d);
    c.mudar(d);
    auto e = Exportador<TmoxOExportBradesco250>();
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directory(pasta_);
    const std::string msg = MensagemDe([&] { e->GravarArquivo(d); });
    EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  }
}

}  // namespace teste_regras
