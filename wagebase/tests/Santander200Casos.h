#pragma once
// The Santander 200-position payslip file on Firebird and PostgreSQL: the
// payslip texts of a salary and a vacation payslip, the numbering, the
// fields common to every line, and the values refused instead of cut.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/DiasDireitoFerias.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/nMoxOExportSantander400.h"
#include "wagebase/salarypayment/nMoxOExportSantanderBanespa200.h"
#include "wagebase/tests/EventosTotaisBase.h"

namespace teste_regras {

class Santander200 : public EventosTotais {
 protected:
  void SetUp() override {
    EventosTotais::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/sant200.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    Inserir("DIREITOFERIAS", "CODIGODIRFERIAS, MAXDIASDIREITO", pl::VarArrayOf({1, 30}));
    Inserir("DIRFERIASDET", "CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO", pl::VarArrayOf({1, 14, 24}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, DESCRTIPOCONTR, CODIGODIRFERIAS",
            pl::VarArrayOf({1, "Mensal", 1}));
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    EventosTotais::TearDown();
  }
  static TRegE& Payee(TArqSal& d, int contr, const std::string& nome, int tipoExp) {
    TRegE& e = d.GetRegE(d.AddRegE());
    e.TipoExportacao = static_cast<std::uint8_t>(tipoExp);
    e.CodigoEmpresa = 1;
    e.Codigo = contr;
    e.Nome = nome;
    e.NumeroAgencia = 1234;
    e.NumeroConta = "000123";
    e.Compet = e.CompetCalculo = pl::EncodeDate(2025, 6, 1);
    e.DataAdm = pl::EncodeDate(2020, 1, 1);
    e.DescrCargo = "Analista de sistemas de informação";  // 34 characters
    e.CBO = "252105";
    e.ClassifOrgan = "01";
    e.CodigoEstab = 12;
    e.CodigoTipoContr = 1;
    return e;
  }
  static void Ev(TArqSal& d, int contr, int tipoExp, int codigo, int tipo, const std::string& descr,
                 const std::string& estrut, double valor, double base = 0, double refer = 0) {
    TRegEv& ev = d.GetRegEv(d.AddRegEv());
    ev.TipoExportacao = static_cast<std::uint8_t>(tipoExp);
    ev.CodigoEmpresa = 1;
    ev.CodigoFuncContr = contr;
    ev.CodigoEvento = codigo;
    ev.TipoEvento = tipo;
    ev.DescrEvento = descr;
    ev.CodigoEstrut = estrut;
    ev.ValorEvento = valor;
    ev.BaseEvento = base;
    ev.ReferEvento = refer;
  }
  // A salary payslip with events, one without, and a vacation payslip.
  static void Dados(TArqSal& d) {
    d.NomeEmpresa = "Empresa Um";
    d.NomeEstab = "Matriz São";
    d.NomeFantasia = "Fantasia";
    d.InscrFederal = "12345678000195";
    d.NumContrHolerit = "CONV123";
    d.NumeroSeqHolerit = 42;
    d.DataGerac = pl::EncodeDate(2025, 7, 1);
    Payee(d, 1, "Ana", 1);
    Ev(d, 1, 1, 1, 1, "Horas normais", "01.01.01.01", 3000, 0, 13200);
    Ev(d, 1, 1, 10, 3, "INSS", "98.02.01", 90, 1000, 7.5);
    Ev(d, 1, 1, 15, 3, "IRRF", "98.03.01", 0, 2400);
    Ev(d, 1, 1, 16, 4, "FGTS", "98.01.01", 240, 3000);
    Ev(d, 1, 1, 5002, 0, "Salário", "50.00.02", 3000);
    Ev(d, 1, 1, 5020, 0, "Líquido", "50.00.20", 2910, 2);
    Ev(d, 1, 1, 5021, 0, "Proventos", "50.00.21", 3000);
    Ev(d, 1, 1, 5023, 0, "Descontos", "50.00.23", 90);
    Payee(d, 2, "Bruno", 1);
    TRegE& f = Payee(d, 1, "Ana", 2);
    f.DataInicialPerAquis = pl::EncodeDate(2024, 1, 1);
    f.DataFinalPerAquis = pl::EncodeDate(2024, 12, 31);
    f.DataInicialFerias = pl::EncodeDate(2025, 7, 10);
    f.DataFinalFerias = pl::EncodeDate(2025, 8, 8);
    f.DiasFerias = 30;
    Ev(d, 1, 2, 1, 1, "Horas normais", "01.01.01.01", 800);
  }
  std::unique_ptr<TmoxOExportSantanderBanespa200> Exportador() {
    auto e = std::make_unique<TmoxOExportSantanderBanespa200>();
    e->PastaArq = pasta_;
    e->CodigoEmpresa = 1;
    e->CodigoTipoCalc = 1;
    e->NSA = 7;
    e->DataPgto = pl::EncodeDate(2025, 7, 5);
    return e;
  }
  static std::vector<std::string> Linhas(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    std::vector<std::string> r;
    for (std::size_t i = 0; i < bytes.size();) {
      const auto fim = bytes.find("\r\n", i);
      if (fim == std::string::npos) {
        r.push_back(bytes.substr(i));
        break;
      }
      r.push_back(bytes.substr(i, fim - i));
      i = fim + 2;
    }
    return r;
  }
  static std::string Campo(const std::string& l, int de, int ate) {
    return l.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  }
  static std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
  std::string pasta_;
};

TEST_P(Santander200, PayslipTextsNumberingAndCommonFields) {
  TArqSal d;
  Dados(d);
  auto e = Exportador();
  const std::string caminho = e->GravarArquivo(d);
  // The whole file against the one written by hand from the record tables.
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) +
                                        "/wagebase/tests/fixtures/leiautes/Santander200.golden"));
  const auto l = Linhas(caminho);
  ASSERT_EQ(l.size(), 61u);
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].size(), 200u) << i;
    EXPECT_EQ(l[i].find('\0'), std::string::npos) << i;
    if (i > 0) {
      EXPECT_EQ(Campo(l[i], 195, 200), pl::FormatFloat("000000", static_cast<double>(i + 1))) << i;
    }
  }
  // Company header.
  EXPECT_EQ(Campo(l[0], 1, 46), "0" + B(8) +
                                    "01"
                                    "CREDITOS C/C   "
                                    "MATRIZ SAO" +
                                    B(10));
  EXPECT_EQ(Campo(l[0], 47, 120),
            "CONTRACHEQUE"
            "FANTASIA" +
                B(10) +
                "033"
                "BANCO SANTANDER"
                "010725"
                "01600"
                "BPI"
                "20250705"
                "CONV");
  EXPECT_EQ(Campo(l[0], 121, 200), B(37) + B(12) + B(20) +
                                       "00042"
                                       "000001");
  // The salary payslip's texts.
  const std::vector<std::string> textos = {
      "    DEMONSTRATIVO PAGAMENTO SALARIO     ",
      "MES REFERENCIA:" + B(17) + "06/2025 ",
      "               EMPRESA UM               ",
      "           12.345.678/0001-95           ",
      "          DADOS DO FUNCIONARIO          ",
      "               0001 - ANA               ",
      "ADMISSAO:" + B(21) + "01/01/2020",
      "CARGO: ANALISTA DE SISTEMAS DE INFORM   ",  // the first 30 of 34
      "CBO: 252105" + B(29),
      "DEPARTAMENTO: 01" + B(14) + "FILIAL: 12",
      "CODIGO DESCRICAO           REF    VALOR ",
      "0001   HORAS NORMAIS 220:00 HS 3.000,00C",
      "0010   INSS         "
      "    7,50 %"
      "    90,00"
      "D",
      "VENCIMENTOS   DESCONTOS    LIQUIDO      ",
      "3.000,00      90,00        2.910,00     ",
      "-----------------BASES------------------",
      "SALARIO BASE:" + B(19) + "3.000,00",
      "BASE INSS:" + B(22) + "1.000,00",
      "BASE FGTS:" + B(22) + "3.000,00",
      "BASE IRRF:" + B(22) + "2.400,00",
      "VALOR FGTS:" + B(23) + "240,00",
      "DEPENDENTE:" + B(28) + "2",
  };
  for (std::size_t i = 0; i < textos.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string& x = l[i + 1];
    EXPECT_EQ(Campo(x, 1, 1), "3");
    EXPECT_EQ(Campo(x, 2, 41), textos[i].substr(0, 40));
    EXPECT_EQ(Campo(x, 42, 44), i == 14 ? "000" : "001");  // the totals carry no receipt type
    EXPECT_EQ(Campo(x, 50, 54), pl::FormatFloat("00000", static_cast<double>(i + 1)));
    EXPECT_EQ(Campo(x, 45, 49) + Campo(x, 55, 62), B(13));
    EXPECT_EQ(Campo(x, 63, 74), "1234" + B(7) + "0");
    EXPECT_EQ(Campo(x, 95, 145), "EMPRESA UM" + B(10) +
                                     "050725"
                                     "0625"
                                     "000000000000001" +
                                     B(6));
    EXPECT_EQ(Campo(x, 146, 194), "000000000123" + B(12) + "CONV123" + B(13) + B(5));
  }
  // The payslip without events: no event line, its own dependants (0).
  EXPECT_EQ(Campo(l[23], 2, 41), "    DEMONSTRATIVO PAGAMENTO SALARIO     ");
  EXPECT_EQ(Campo(l[23], 50, 54), "00001");
  EXPECT_EQ(Campo(l[34], 2, 41), "VENCIMENTOS   DESCONTOS    LIQUIDO      ");
  EXPECT_EQ(Campo(l[35], 2, 41), "0,00          0,00         0,00         ");
  EXPECT_EQ(Campo(l[41], 2, 41), "DEPENDENTE:" + B(28) + "0");
  EXPECT_EQ(Campo(l[41], 50, 54), "00019");
  // The vacation payslip.
  const std::vector<std::string> ferias = {
      "     DEMONSTRATIVO PAGAMENTO FERIAS     ", "SALARIO BASE:" + B(23) + "0,00",
      "PER. AQUISITIVO: 01/01/2024 A 31/12/2024", "PER. DE FERIAS: 10/07/2025  A 08/08/2025",
      "DIAS DIREITO: 30       DIAS DE FERIAS 30",
  };
  EXPECT_EQ(Campo(l[42], 2, 44), ferias[0].substr(0, 40) + "002");
  EXPECT_EQ(Campo(l[52], 2, 41), "0001   HORAS NORMAIS  00:00 HS   800,00C");
  EXPECT_EQ(Campo(l[56], 2, 41), ferias[1]);
  EXPECT_EQ(Campo(l[57], 2, 41), ferias[2]);
  EXPECT_EQ(Campo(l[58], 2, 41), ferias[3]);
  EXPECT_EQ(Campo(l[59], 2, 44), ferias[4] + "002");
  // Trailer: the number of lines.
  EXPECT_EQ(l[60], "9" + B(193) + "000061");
}

TEST_P(Santander200, ValuesThatDoNotFitAreRefused) {
  struct Caso {
    const char* nome;
    std::function<void(TArqSal&, TmoxOExportSantanderBanespa200&)> mudar;
    std::string trecho;
  } casos[] = {
      {"remittance of seven digits", [](TArqSal& d, auto&) { d.NumeroSeqHolerit = 1234567; }, "NUM_REMESSA"},
      {"agency of five digits", [](TArqSal& d, auto&) { d.GetRegE(1).NumeroAgencia = 12345; },
       "do favorecido 2 (Bruno) não cabe no campo NUM_AGENCIA"},
      {"account of 13 characters", [](TArqSal& d, auto&) { d.GetRegE(1).NumeroConta = "1234567890123"; },
       "NUM_CONTA"},
      {"event of 100.000,00", [](TArqSal& d, auto&) { d.GetRegEv(0).ValorEvento = 100000; },
       "O valor '100.000,00' do favorecido 1 (Ana) não cabe no campo TEXTO_COMPROVANTE (tamanho 9) da linha "
       "'Tipo2'"},
      {"base salary of 1.000.000,00", [](TArqSal& d, auto&) { d.GetRegEv(4).ValorEvento = 1000000; },
       "linha 'DetalhesBaseSalario'"},
      {"calculation type without receipt type", [](TArqSal&, auto& e) { e.CodigoTipoCalc = 2; },
       "O tipo de cálculo 2 não tem tipo de comprovante"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TArqSal d;
    Dados(d);
    auto e = Exportador();
    c.mudar(d, *e);
    const std::string msg = MensagemDe([&] { e->GravarArquivo(d); });
    EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  }
  // A branch of two digits and an amount of 100.000,00 fit the 10 after the
  // label.
  TArqSal d;
  Dados(d);
  d.GetRegEv(4).ValorEvento = 100000;
  auto e = Exportador();
  const auto l = Linhas(e->GravarArquivo(d));
  EXPECT_EQ(Campo(l[17], 2, 41), "SALARIO BASE:" + B(17) + "100.000,00");
}

TEST_P(Santander200, FileNameAndReceiptTypes) {
  TArqSal d;
  Dados(d);
  pl::SetModoTeste(false);
  auto e = Exportador();
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195-007.txt");
  e->PastaArq = pasta_ + "/";
  e->NSA = 1234;
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195-1234.txt");
  using S = TmoxOExportSantanderBanespa200;
  EXPECT_EQ(S::TipoComprovante(2, 2), "002");
  EXPECT_EQ(S::TipoComprovante(12, 1), "006");
  EXPECT_EQ(S::TipoComprovante(21, 1), "004");
  EXPECT_EQ(S::TipoComprovante(2, 1), "");
  EXPECT_EQ(S::TipoEvento(5), "C");
  EXPECT_EQ(S::TipoEvento(6), "D");
  EXPECT_EQ(S::TipoEvento(7), "?");
  EXPECT_EQ(S::TipoEvento(0), " ");
}

TEST_P(Santander200, DaysOfEntitlementByAbsences) {
  // Contract type 1: 30 days without absences, 24 up to 14 absences, none
  // beyond the table.
  auto dias = [](double faltas) {
    pl::ExecutarSQLDireto("DELETE FROM PERIODOAQUIS");
    Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DIASFALTAS",
            pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31), faltas}));
    return DiasDireitoFerias(1, 1, 0, 1, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 12, 31), 0, 0, 0, 0,
                             0, 0, 0, 0);
  };
  EXPECT_EQ(dias(0), 30);
  EXPECT_EQ(dias(10), 24);
  EXPECT_EQ(dias(14), 24);
  EXPECT_EQ(dias(15), 0);
  EXPECT_EQ(DiasDireitoFerias(1, 1, 0, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);  // no table
}

// A run whose gathering finds no payee warns and writes no file.
TEST_P(Santander200, RunWithoutPayeesWritesNoFile) {
  Inserir("BANCO", "CODIGOBANCO, NOMEBANCO", pl::VarArrayOf({33, "Santander"}));
  Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA", pl::VarArrayOf({33, 4321}));
  Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA", pl::VarArrayOf({33, 100}));
  pl::ExecutarSQLDireto("UPDATE TIPOCONTRATO SET TIPOCONTR = '1'");
  // Santander's digit of 4321 00 00005678: the last digits of 4x9, 3x7, 2x3,
  // 1x1, 5x1, 6x9, 7x7, 8x3 (6, 1, 6, 1, 5, 4, 9, 4) sum 36, 10 - 6 = 4.
  Inserir("ESTABAGENCIA",
          "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, NUMCONTRHOLERIT",
          pl::VarArrayOf({1, 1, 33, 4321, "5678", "4", "CONV123"}));
  auto configurar = [&](TmoxOExportBase& e) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    e.GerarValor = "1";
    e.CodigoBanco = 33;
    e.AgenciaEmpresa = 4321;
    e.NumeroConta = "5678";
    e.CodigoTipoCalc = 1;
    e.DataPgto = pl::EncodeDate(2025, 7, 4);
    e.DataInicial = pl::EncodeDate(2025, 7, 1);
    e.DataFinal = pl::EncodeDate(2025, 7, 31);
  };
  {
    TmoxOExportSantanderBanespa200 e;
    configurar(e);
    e.Executar();
    EXPECT_NE(e.GetGerenteAviso().ParaTexto().find("Não há dados a exportar."), std::string::npos)
        << e.GetGerenteAviso().ParaTexto();
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  }
  {
    TmoxOExportSantander400 e;
    configurar(e);
    e.Executar();
    EXPECT_NE(e.GetGerenteAviso().ParaTexto().find("Não há dados a exportar."), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  }
}

}  // namespace teste_regras
