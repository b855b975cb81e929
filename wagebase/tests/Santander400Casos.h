#pragma once
// The Santander 400-position payslip file on Firebird and PostgreSQL: every
// record type by position, the numbering, the payee's own totals, and the
// values refused instead of cut.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/nMoxOExportSantander400.h"
#include "wagebase/tests/EventosTotaisBase.h"

namespace teste_regras {

class Santander400 : public EventosTotais {
 protected:
  void SetUp() override {
    EventosTotais::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/sant400.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    // Contract 1: hours, INSS, IRRF and a health-plan charge of two
    // operators in period 10; a vacation receipt of 800; contract 2 has no
    // event.
    Calc(1, 1, 3000, 0, 13200);
    Calc(1, 10, 90, 1000, 7.5);
    Calc(1, 15, 60, 2400);
    Calc(1, 20, 175, 0, 1);
    Calc(1, 16, 240, 3000);
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({7, "Operadora A"}));
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({8, "Operadora Bê"}));
    PlanoSaude(1, 7, 0, 100);
    PlanoSaude(2, 8, 0, 75);
    Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
            pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31)}));
    Inserir(
        "RECIBOFERIAS",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
        "DATAPGTO",
        pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 10), 1, D(2025, 8, 8), D(2025, 7, 8)}));
    Inserir("FERIASEVENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
            "VALOREVENTO, REFEREVENTO",
            pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 10), 1, 1, 800.0, 0.0}));
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    EventosTotais::TearDown();
  }

  static TRegE& Payee(TArqSal& d, int contr, const std::string& nome, int tipoExp,
                      const std::string& origem) {
    TRegE& e = d.GetRegE(d.AddRegE());
    e.TipoExportacao = static_cast<std::uint8_t>(tipoExp);
    e.Tipo = "F";
    e.CodigoEmpresa = 1;
    e.Codigo = contr;
    e.Nome = nome;
    e.CpfFunc = 1234567890;  // ten digits: a leading zero
    e.CodigoBanco = 33;
    e.NumeroAgencia = 1234;
    e.NumeroConta = "000123";
    e.DigitoConta = "4";
    e.DescrCargo = "Analista de sistemas";
    e.Origem = origem;
    e.CodigoPerCalculo = origem == "C" ? 10 : 0;
    e.DataInicialFerias = origem == "F" ? pl::EncodeDate(2025, 7, 10) : 0;
    return e;
  }
  static void Ev(TArqSal& d, int contr, int tipoExp, int codigo, int tipo, const std::string& estrut,
                 double valor, double base = 0, double refer = 0) {
    TRegEv& ev = d.GetRegEv(d.AddRegEv());
    ev.TipoExportacao = static_cast<std::uint8_t>(tipoExp);
    ev.CodigoEmpresa = 1;
    ev.CodigoFuncContr = contr;
    ev.CodigoEvento = codigo;
    ev.TipoEvento = tipo;
    ev.CodigoEstrut = estrut;
    ev.ValorEvento = valor;
    ev.BaseEvento = base;
    ev.ReferEvento = refer;
  }
  // Contract 1 paid a salary and a vacation, contract 2 a salary without
  // events.
  static void Dados(TArqSal& d) {
    d.NumContrHolerit = "CONV123";
    d.NumeroSeqHolerit = 7;
    d.NomeEmpresa = "Empresa Um";
    d.InscrFederal = "12345678000195";
    d.CodigoBanco = 33;
    d.AgenciaEmpresa = 4321;
    d.CodigoConta = "5678";
    d.DigitoConta = "9";
    Payee(d, 1, "Ana Conceição", 1, "C");
    Ev(d, 1, 1, 1, 1, "01.01.01.01", 3000, 0, 13200);
    Ev(d, 1, 1, 10, 3, "98.02.01", 90, 1000, 7.5);
    Ev(d, 1, 1, 15, 3, "98.03.01", 60, 2400);
    Ev(d, 1, 1, 16, 4, "98.01.01", 240, 3000);
    Ev(d, 1, 1, 20, 3, "97.09.01", 175, 0, 1);
    Ev(d, 1, 1, 5041, 0, "50.00.41", 1000);
    Payee(d, 1, "Ana Conceição", 2, "F");
    Ev(d, 1, 2, 1, 1, "01.01.01.01", 800);
    Ev(d, 1, 2, 15, 3, "98.03.02", 0, 800);
    Payee(d, 2, "Bruno", 1, "C");
  }
  std::unique_ptr<TmoxOExportSantander400> Exportador() {
    auto e = std::make_unique<TmoxOExportSantander400>();
    e->PastaArq = pasta_;
    e->CodigoEmpresa = 1;
    e->CodigoTipoCalc = 1;
    e->NSA = 7;
    e->DetPlanoSaude = 2;
    e->SalarioProf = 3;
    e->DataPgto = pl::EncodeDate(2025, 7, 4);
    e->DataDisponivel = pl::EncodeDate(2025, 7, 5);
    e->DataGerac = pl::EncodeDate(2025, 7, 1);
    e->DataInicial = pl::EncodeDate(2025, 7, 1);
    e->DataFinal = pl::EncodeDate(2025, 7, 31);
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

TEST_P(Santander400, EveryRecordByPosition) {
  TArqSal d;
  Dados(d);
  auto e = Exportador();
  const std::string caminho = e->GravarArquivo(d);
  EXPECT_EQ(caminho, pasta_ + "/12345678000195.txt");  // test mode: no sequence part
  // The whole file against the one written by hand from the record tables.
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) +
                                        "/wagebase/tests/fixtures/leiautes/Santander400.golden"));
  const auto l = Linhas(caminho);
  ASSERT_EQ(l.size(), 15u);
  for (const auto& x : l) {
    EXPECT_EQ(x.size(), 400u) << x;
    EXPECT_EQ(x.find('\0'), std::string::npos);
  }
  // Company header.
  const std::string& h = l[0];
  EXPECT_EQ(Campo(h, 1, 2), "0E");
  EXPECT_EQ(Campo(h, 3, 22), "CONV123" + B(13));
  EXPECT_EQ(Campo(h, 23, 23), "T");
  EXPECT_EQ(Campo(h, 24, 35), "000007000007");
  EXPECT_EQ(Campo(h, 36, 82), "EMPRESA UM" + B(37));
  EXPECT_EQ(Campo(h, 83, 96), "12345678000195");
  EXPECT_EQ(Campo(h, 97, 104), "202507  ");
  EXPECT_EQ(Campo(h, 105, 128), "202507042025070520250701");
  EXPECT_EQ(Campo(h, 129, 134), "010101");
  EXPECT_EQ(Campo(h, 135, 154),
            "0033"
            "4321"
            "000000056789");
  EXPECT_EQ(Campo(h, 155, 155), "E");
  EXPECT_EQ(Campo(h, 156, 400), B(245));
  // Employee header of the salary payslip.
  const std::string& f = l[1];
  EXPECT_EQ(Campo(f, 1, 21), "1CONV123" + B(13));
  EXPECT_EQ(Campo(f, 22, 41), "00000000000000000001");
  EXPECT_EQ(Campo(f, 42, 52), "01234567890");
  EXPECT_EQ(Campo(f, 53, 99), "ANA CONCEICAO" + B(34));  // ASCII, upper case
  EXPECT_EQ(Campo(f, 100, 119),
            "0033"
            "1234"
            "000000001234");
  EXPECT_EQ(Campo(f, 120, 224),
            "EVENTOS DE DEBITO" + B(18) + "EVENTOS DE CREDITO" + B(17) + "VALOR LIQUIDO" + B(22));
  EXPECT_EQ(Campo(f, 225, 252), B(16) + "000000000000");
  EXPECT_EQ(Campo(f, 253, 267), "ANALISTA DE SIS");
  EXPECT_EQ(Campo(f, 268, 400), B(133));
  // Entry lines: the earning, then the deductions by type and code, the
  // health plan followed by its two operators.
  const std::string e1 = l[2];
  EXPECT_EQ(Campo(e1, 1, 24),
            "2"
            "00000000000000000001"
            "001");
  EXPECT_EQ(Campo(e1, 25, 31), "0000001");
  EXPECT_EQ(Campo(e1, 32, 57), "HORAS NORMAIS" + B(13));
  EXPECT_EQ(Campo(e1, 58, 66), "000300000");
  EXPECT_EQ(Campo(e1, 67, 146), "HORAS NORMAIS" + B(67));
  EXPECT_EQ(Campo(e1, 147, 161),
            "C"
            "HS       "
            "22000");
  EXPECT_EQ(Campo(e1, 162, 178), " 0001010100010101");
  EXPECT_EQ(Campo(e1, 179, 400), B(222));
  EXPECT_EQ(Campo(l[3], 22, 66),
            "002"
            "0000010"
            "INSS" +
                B(19) + B(3) + "000009000");
  EXPECT_EQ(Campo(l[3], 147, 161),
            "D"
            "%        "
            "00750");
  EXPECT_EQ(Campo(l[4], 22, 31),
            "003"
            "0000015");
  EXPECT_EQ(Campo(l[4], 147, 161), "D" + B(9) + "00000");
  EXPECT_EQ(Campo(l[5], 22, 66),
            "004"
            "0000020"
            "PLANO DE SAUDE" +
                B(9) + B(3) + "000017500");
  EXPECT_EQ(Campo(l[6], 22, 66),
            "005"
            "0000020"
            "OPERADORA A" +
                B(12) + B(3) + "000010000");
  EXPECT_EQ(Campo(l[7], 22, 66),
            "006"
            "0000020"
            "OPERADORA BE" +
                B(11) + B(3) + "000007500");
  // Employee trailer: the salary's own totals and bases only.
  const std::string& t = l[8];
  EXPECT_EQ(Campo(t, 1, 21),
            "3"
            "00000000000000000001");
  EXPECT_EQ(Campo(t, 22, 66),
            "000000000032500"
            "000000000300000"
            "000000000267500");
  EXPECT_EQ(Campo(t, 67, 76), "0000000006");
  EXPECT_EQ(Campo(t, 77, 104),
            "BASE IRRF"
            "  2.400,00" +
                B(9));
  EXPECT_EQ(Campo(t, 105, 123),
            "BASE INSS"
            "  1.000,00");
  EXPECT_EQ(Campo(t, 124, 151),
            "BASE FGTS"
            "  3.000,00" +
                B(9));
  EXPECT_EQ(Campo(t, 152, 170),
            "FGTS MES "
            "    240,00");
  EXPECT_EQ(Campo(t, 171, 400), B(230));
  // The vacation payslip of the same contract: its own entry and totals.
  EXPECT_EQ(Campo(l[9], 1, 41), "1CONV123" + B(13) + "00000000000000000001");
  EXPECT_EQ(Campo(l[10], 22, 66),
            "001"
            "0000001"
            "HORAS NORMAIS" +
                B(13) + "000080000");
  EXPECT_EQ(Campo(l[11], 22, 104),
            "000000000000000"
            "000000000080000"
            "000000000080000"
            "0000000001"
            "BASE IRRF"
            "    800,00" +
                B(9));
  // A payee without events: header and trailer only.
  EXPECT_EQ(Campo(l[12], 1, 1), "1");
  EXPECT_EQ(Campo(l[13], 1, 76),
            "3"
            "00000000000000000002" +
                std::string(45, '0') + "0000000000");
  // Company trailer.
  const std::string& z = l[14];
  EXPECT_EQ(Campo(z, 1, 35), "9CONV123" + B(13) + "12345678000195");
  EXPECT_EQ(Campo(z, 36, 90),
            "000000000032500"
            "000000000380000"
            "000000000347500"
            "0000000015");
  EXPECT_EQ(Campo(z, 91, 400), B(310));
}

TEST_P(Santander400, FileNameAndPaymentTypeLetter) {
  TArqSal d;
  Dados(d);
  pl::SetModoTeste(false);
  auto e = Exportador();
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195-007.txt");
  e->NSA = 1234;
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195-1234.txt");
  e->PastaArq = pasta_ + "/";
  EXPECT_EQ(e->NomeArquivo(d), pasta_ + "/12345678000195-1234.txt");
  EXPECT_EQ(TmoxOExportSantander400::TipoComprovante(0, 2), "G");
  EXPECT_EQ(TmoxOExportSantander400::TipoComprovante(0, 1), "");
  EXPECT_EQ(TmoxOExportSantander400::TipoComprovante(21, 1), "B");
  // An empty letter and an 11-digit inscription leave blanks, never NUL.
  pl::SetModoTeste(true);
  d.InscrFederal = "12345678909";
  e->CodigoTipoCalc = 0;
  const auto l = Linhas(e->GravarArquivo(d));
  EXPECT_EQ(Campo(l[0], 83, 96), "12345678909   ");
  EXPECT_EQ(Campo(l[0], 155, 155), " ");
  EXPECT_EQ(Campo(l.back(), 22, 35), "12345678909   ");
}

TEST_P(Santander400, RefusedValuesLeaveNoFile) {
  struct Caso {
    const char* nome;
    std::function<void(TArqSal&)> mudar;
    std::string trecho;
  } casos[] = {
      {"agreement too long", [](TArqSal& d) { d.NumContrHolerit = std::string(21, '1'); }, "NUMEROCONVENIO"},
      {"inscription too long", [](TArqSal& d) { d.InscrFederal = "123456780001950"; }, "INSCR_FEDERAL"},
      {"CPF too long", [](TArqSal& d) { d.GetRegE(2).CpfFunc = 123456789012; }, "CPF_FUNC"},
      {"negative net", [](TArqSal& d) { Ev(d, 2, 1, 10, 3, "98.02.01", 50); },
       "O líquido do favorecido 2 (Bruno) é negativo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TArqSal d;
    Dados(d);
    c.mudar(d);
    auto e = Exportador();
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directory(pasta_);
    const std::string msg = MensagemDe([&] { e->GravarArquivo(d); });
    EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  }
}

}  // namespace teste_regras
