#pragma once
// The Bradesco and Sicoob 100-position payslip files on Firebird and
// PostgreSQL: every record type by position, the line counts, the payee's own
// totals, and the values refused instead of cut.
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/salarypayment/nMoxOExportBradesco100.h"
#include "wagebase/salarypayment/nMoxOExportBradesco250.h"
#include "wagebase/salarypayment/nMoxOExportSicoob100.h"
#include "wagebase/tests/Holerite100Base.h"

namespace teste_regras {

TEST_P(Holerite100, BradescoEveryRecordByPosition) {
  TArqSal d;
  Dados(d);
  auto e = Exportador<TmoxOExportBradesco100>();
  const std::string caminho = e->GravarArquivo(d);
  EXPECT_EQ(caminho, pasta_ + "/12345678000195.txt");
  EXPECT_EQ(Bytes(caminho), Golden("Bradesco100.golden"));
  const auto l = Linhas(caminho);
  ASSERT_EQ(l.size(), 52u);
  for (const auto& x : l) {
    EXPECT_EQ(x.size(), 100u) << x;
    EXPECT_EQ(x.find('\0'), std::string::npos);
    EXPECT_EQ(x.back(), '0') << x;
  }
  // Company header.
  const std::string& h = l[0];
  EXPECT_EQ(Campo(h, 1, 23), std::string(22, '0') + "0");
  EXPECT_EQ(Campo(h, 24, 44),
            "4321"
            "00000005678"
            "HPAG02");
  EXPECT_EQ(Campo(h, 45, 62),
            "000000123456"
            "000007");
  EXPECT_EQ(Campo(h, 63, 88),
            "00777"
            "00001"
            "202506"
            "00"
            "04072025");
  EXPECT_EQ(Campo(h, 89, 100), B(10) + "I0");
  // Payslip header: ten lines and the three written events.
  const std::string& p = l[1];
  EXPECT_EQ(Campo(p, 1, 23),
            "00000000000000000001"
            "00"
            "1");
  EXPECT_EQ(Campo(p, 24, 40),
            "1234"
            "00000000123"
            "13");
  EXPECT_EQ(Campo(p, 41, 80), "ANA CONCEICAO" + B(27));  // CP1252
  EXPECT_EQ(Campo(p, 81, 100), "01234567890" + B(7) + "I0");
  // Payslip lines: numbered 1 to 13, the titles marked in PREENCHER.
  for (int i = 0; i < 13; ++i) {
    const std::string& x = l[static_cast<std::size_t>(2 + i)];
    EXPECT_EQ(Campo(x, 1, 23),
              "00000000000000000001" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "2");
    EXPECT_EQ(Campo(x, 64, 71), B(8));
    EXPECT_EQ(Campo(x, 72, 72), i == 0 || i == 7 || i == 11 ? "1" : "0") << i;
    EXPECT_EQ(Campo(x, 73, 100), B(27) + "0");
  }
  EXPECT_EQ(Campo(l[2], 24, 63), B(7) + "DEMONSTRATIVO DE PAGAMENTO" + B(7));
  EXPECT_EQ(Campo(l[4], 24, 63), B(11) + "12.345.678/0001-95" + B(11));
  EXPECT_EQ(Campo(l[7], 24, 63), B(4) + "CPF: 012.345.678-90 - RG: MG123" + B(5));
  EXPECT_EQ(Campo(l[9], 24, 63),
            "CODIGO "
            "DESCRICAO    "
            "       REF"
            "    VALOR"
            " ");
  EXPECT_EQ(Campo(l[10], 24, 63),
            "0001   "
            "HORAS NORMAIS"
            " 220:00 HS"
            " 3.000,00"
            "C");
  EXPECT_EQ(Campo(l[12], 24, 63), "0020   PLANO DE SAUD         0    12,50?");  // kind 7
  EXPECT_EQ(Campo(l[13], 24, 63), "VENCIMENTOS   DESCONTOS    LIQUIDO      ");
  EXPECT_EQ(Campo(l[14], 24, 63), "3.000,00      90,00        2.910,00     ");
  // A payee without events: ten lines, the totals at 0,00.
  EXPECT_EQ(Campo(l[15], 1, 40),
            "00000000000000000002"
            "00"
            "1"
            "1234"
            "00000000123"
            "10");
  EXPECT_EQ(Campo(l[25], 1, 63),
            "00000000000000000002"
            "10"
            "2"
            "0,00          0,00         0,00         ");
  // The negative deduction is written and counted; the other company's
  // events of the same contract code are neither written nor summed.
  EXPECT_EQ(Campo(l[26], 39, 40), "12");
  EXPECT_EQ(Campo(l[36], 21, 63),
            "10"
            "2"
            "0011   INSS ADICIONA    0,00 %   -50,00D");
  EXPECT_EQ(Campo(l[38], 21, 63),
            "12"
            "2"
            "1.500,00      -50,00       1.550,00     ");
  // The vacation payslip of contract 1: its own event and totals only.
  EXPECT_EQ(Campo(l[39], 39, 40), "11");
  EXPECT_EQ(Campo(l[48], 24, 63), "0001   HORAS NORMAIS  30:00 HS   800,00C");
  EXPECT_EQ(Campo(l[50], 24, 63), "800,00        0,00         800,00       ");
  // File trailer.
  EXPECT_EQ(l[51], std::string(38, '9') + "00000000004" + B(50) + "0");
}

TEST_P(Holerite100, BradescoHeaderValues) {
  // The first payee paid as vacation with calculation type 0; no payslip
  // contract number: the contract number is the company's code.
  TArqSal d;
  Dados(d);
  d.GetRegE(0).TipoExportacao = 2;
  d.GetRegE(0).DataFinalFerias = pl::EncodeDate(2025, 8, 8);
  d.NumContrHolerit.clear();
  auto e = Exportador<TmoxOExportBradesco100>();
  e->CodigoTipoCalc = 0;
  auto l = Linhas(e->GravarArquivo(d));
  EXPECT_EQ(Campo(l[0], 45, 56), "000000000987");
  EXPECT_EQ(Campo(l[0], 68, 78),
            "00004"
            "2025"
            "08");
  // Same name outside test mode: no sequence number.
  pl::SetModoTeste(false);
  e->NSA = 8;
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195.txt");
  EXPECT_EQ(TmoxOExportBradesco100::TipoComprovante(0, 1), "");
  EXPECT_EQ(TmoxOExportBradesco100::TipoComprovante(15, 1), "00001");
  EXPECT_EQ(TmoxOExportBradesco100::TipoComprovante(20, 1), "00018");
  EXPECT_EQ(TmoxOExportBradesco100::TipoComprovante(23, 1), "00005");
  EXPECT_EQ(TmoxOExportBradesco100::TipoComprovante(2, 1), "");
  EXPECT_EQ(std::string({TmoxOExportBradesco100::TipoEvento(5), TmoxOExportBradesco100::TipoEvento(6),
                         TmoxOExportBradesco100::TipoEvento(7), TmoxOExportBradesco100::TipoEvento(8)}),
            "CD? ");
  // An empty payslip kind and a termination's reference month.
  pl::SetModoTeste(true);
  e->CodigoTipoCalc = 2;
  d.GetRegE(0).TipoExportacao = 3;
  d.GetRegE(0).DataResc = pl::EncodeDate(2025, 5, 20);
  l = Linhas(e->GravarArquivo(d));
  EXPECT_EQ(Campo(l[0], 68, 78),
            "00000"
            "2025"
            "05");
}

TEST_P(Holerite100, SicoobEveryRecordByPosition) {
  TArqSal d;
  Dados(d);
  auto e = Exportador<TmoxOExportSicoob100>();
  const std::string caminho = e->GravarArquivo(d);
  EXPECT_EQ(caminho, pasta_ + "/12345678000195.txt");
  EXPECT_EQ(Bytes(caminho), Golden("Sicoob100.golden"));
  const auto l = Linhas(caminho);
  ASSERT_EQ(l.size(), 52u);
  for (const auto& x : l) {
    EXPECT_EQ(x.size(), 100u) << x;
    EXPECT_EQ(x.back(), ' ') << x;  // where Bradesco has the digit 0
  }
  // Company header: "EDO001", the contract number, zeros at 63-72 whatever
  // the calculation type, blanks from 89.
  const std::string& h = l[0];
  EXPECT_EQ(Campo(h, 1, 44), std::string(22, '0') + "0" + "4321" + "00000005678" + "EDO001");
  EXPECT_EQ(Campo(h, 45, 88),
            "000000000987"
            "000007"
            "0000000000"
            "202506"
            "00"
            "04072025");
  EXPECT_EQ(Campo(h, 89, 100), B(12));
  // Payslip header: the account as text, blanks from 92.
  EXPECT_EQ(Campo(l[1], 1, 40),
            "00000000000000000001"
            "00"
            "1"
            "1234"
            "00000000123"
            "13");
  EXPECT_EQ(Campo(l[1], 81, 100), "01234567890" + B(9));
  // Payslip lines: the same texts as Bradesco's, PREENCHER 0 on every line.
  TArqSal db;
  Dados(db);
  const auto lb = Linhas(Exportador<TmoxOExportBradesco100>()->GravarArquivo(db));
  for (std::size_t i = 1; i + 1 < l.size(); ++i) {
    EXPECT_EQ(l[i].substr(0, 71), lb[i].substr(0, 71)) << i;
    if (l[i][22] == '2') { EXPECT_EQ(Campo(l[i], 72, 100), "0" + B(28)) << i; }
  }
  // File trailer.
  EXPECT_EQ(l[51], std::string(38, '9') + "00000000004" + B(51));
  // Only a payslip contract number: zeros in CODIGO_EMPRESA; the payslip
  // kind stays zero for a vacation with calculation type 0.
  d.NumeroContrato.clear();
  d.GetRegE(0).TipoExportacao = 2;
  d.GetRegE(0).DataFinalFerias = pl::EncodeDate(2025, 8, 8);
  e->CodigoTipoCalc = 0;
  EXPECT_EQ(Campo(Linhas(e->GravarArquivo(d))[0], 45, 78),
            std::string(12, '0') + "000007" + "0000000000" + "202508");
}

TEST_P(Holerite100, RefusedValuesLeaveNoFile) {
  struct Caso {
    const char* nome;
    std::function<void(TArqSal&)> mudar;
    std::string trecho;
  } casos[] = {
      {"amount of 100 thousand", [](TArqSal& d) { Ev(d, 2, 1, 1, 1, "Horas", 100000); },
       "O valor '100.000,00' do favorecido 2 (Bruno) não cabe no campo VALOR (tamanho 9) da linha 'Tipo2'."},
      {"total of 10 billion", [](TArqSal& d) { Ev(d, 2, 1, 5021, 0, "Vencimentos", 1e10); },
       "O valor '10.000.000.000,00' do favorecido 2 (Bruno) não cabe no campo VENCIMENTOS (tamanho 14) da "
       "linha 'FooterComprovante'."},
      {"ninety events",
       [](TArqSal& d) {
         for (int i = 0; i < 90; ++i) Ev(d, 2, 1, 100 + i, 1, "Horas", 1);
       },
       "O valor '100' do favorecido 2 (Bruno) não cabe no campo QTD_LINHAS (tamanho 2) da linha 'Tipo1'."},
      {"account too long", [](TArqSal& d) { d.GetRegE(1).NumeroConta = "123456789012"; },
       "O valor '123456789012' do favorecido 2 (Bruno) não cabe no campo CONTA_FUNC"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    for (auto v : {THolerite100::Bradesco, THolerite100::Sicoob}) {
      TArqSal d;
      Dados(d);
      c.mudar(d);
      auto e = Exportador<TmoxOExportBradesco100>();
      std::filesystem::remove_all(pasta_);
      std::filesystem::create_directory(pasta_);
      const std::string msg = MensagemDe([&] { GravarHolerite100(*e, d, v); });
      EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
      EXPECT_TRUE(std::filesystem::is_empty(pasta_));
    }
  }
}

}  // namespace teste_regras

namespace teste_regras {

TEST_P(Holerite100, RunWithoutPayeesWritesNoFile) {
  // No payment of the period in the database: a warning, no file, no error.
  Inserir("BANCO", "CODIGOBANCO, NOMEBANCO", pl::VarArrayOf({237, "Banco 237"}));
  // Bradesco's digits: agency 4321, 4x5 + 3x4 + 2x3 + 1x2 = 40, remainder 7,
  // digit 4; account 5678, 8x2 + 7x3 + 6x4 + 5x5 = 86, remainder 9, digit 2.
  Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({237, 4321, "4"}));
  Inserir("ESTABAGENCIA", "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA",
          pl::VarArrayOf({1, 1, 237, 4321, "5678", "2"}));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    std::unique_ptr<TmoxOExportBase> e;
    if (i == 0) e = Exportador<TmoxOExportBradesco100>();
    if (i == 1) e = Exportador<TmoxOExportSicoob100>();
    if (i == 2) e = Exportador<TmoxOExportBradesco250>();
    e->CodigoEstab = 1;
    e->CodigoBanco = 237;
    e->DataInicial = pl::EncodeDate(2025, 6, 1);
    e->DataFinal = pl::EncodeDate(2025, 6, 30);
    e->Executar();
    EXPECT_EQ(pl::Trim(e->GetGerenteAviso().ParaTexto()), "[Aviso] Não há dados a exportar.");
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  }
}

}  // namespace teste_regras
