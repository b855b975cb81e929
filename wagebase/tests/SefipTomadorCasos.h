#pragma once
// The SEFIP service takers and works of one company (records 20 and 21 and
// the walk over them) on a fresh database (Firebird, and PostgreSQL with
// FOLHA_PG): the company's state is set by hand, the worker walk per taker is
// recorded instead of run, the lines are read back from the file.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_sefip_tomador {

namespace fs = std::filesystem;
using pl::EncodeDate;
using pl::Variant;

class TSefipTomador : public TmoxOSefip {
 public:
  ~TSefipTomador() override {
    AArqTxt.reset();
    if (!arquivo_.empty()) fs::remove(arquivo_);
  }
  // The state the company step leaves after record 10 of company 1,
  // establishment 1, in run 7.
  void Empresa(int codigo, pl::TDateTime compet, int produtorRural = 1,
               pl::TnSefipTipoArquivo tipo = pl::TnSefipTipoArquivo::staNormal, char indGps = '1') {
    FIDCalculo = 7;
    DataInicial = compet;
    DataFinal = pl::EndOfTheMonth(compet);
    FCompetIni = FCompetFim = compet;
    ACodigoImposto = codigo;
    FTipoArquivo = tipo;
    ACompetChar = tipo == pl::TnSefipTipoArquivo::sta13Salario ? "202413" : "202403";
    ACodigoEmpresa = ACodigoEstab = 1;
    AGerarProdutorRural = produtorRural;
    AEofTipo10 = true;
    FCompTomadorSemGPS = codigo != 155;
    FLinhaTipo00 = std::string(310, ' ') + indGps + std::string(49, ' ');
    FLinhaTipo10 = "10112345678000195" + std::string(343, 'e');
    cTipo10 = pl::ExecutarSQL(
        "SELECT CAST(10 AS NUMERIC(16,6)) AS PERCISENCAOFILANT FROM EMPRESA WHERE CODIGOEMPRESA = 1");
    cOutEmp = pl::ExecutarSQL(
        "SELECT OE.INSCRFEDERAL, OE.NOMEOUTEMP, CAST('RUA' AS VARCHAR(20)) AS DESCRTIPOLOGR, OE.ENDERECO,"
        " OE.NUMEROENDER, OE.COMPLENDER, OE.BAIRRO, OE.CEP, CAST('CURITIBA' AS VARCHAR(40)) AS NOMEMUNIC,"
        " OE.SIGLAESTADO FROM OUTRAEMPRESA OE WHERE OE.CODIGOOUTEMP <> 6 ORDER BY OE.INSCRFEDERAL");
    arquivo_ = (fs::temp_directory_path() / ("sefip_tomador_" + std::to_string(::getpid()) + ".re")).string();
    AArqTxt = std::make_unique<pl::TnFileStreamNotUnicode>(arquivo_, pl::fmCreate);
  }
  // The company's taker walk; its lines, one per entry.
  std::vector<std::string> Gerar() {
    InicializaTipo20();
    passos = 0;
    while (RegistroTipo20Loop()) ++passos;
    FinalizaTipo20();
    AArqTxt->Close();
    AArqTxt.reset();
    std::vector<std::string> r;
    const std::string c = pl::LerArquivo(arquivo_);
    for (std::size_t i = 0; i + 360 <= c.size(); i += 362) {
      EXPECT_EQ(c.substr(i + 360, 2), "\r\n");
      r.push_back(c.substr(i, 360));
    }
    return r;
  }
  std::vector<std::string> caminhadas;  // the taker of each worker walk
  int passos = 0;

 protected:
  void InicializaTipo30() override { caminhadas.push_back(AInsFedOutEmpStr); }
  bool RegistroTipo30Loop() override { return false; }
  void FinalizaTipo30() override {}

 private:
  std::string arquivo_;
};

// The fields that change between cases: record 20 as
// "20:taker:GPS code:family allowance:retention:invoices", record 21 as
// "21:taker:compensation:start:end:INSS:other entities".
inline std::string Resumo(const std::string& l) {
  auto n = [&](int de, int ate) { return std::to_string(std::stoll(l.substr(de - 1, ate - de + 1))); };
  const std::string tomador = l.substr(17, 1) + "/" + pl::Trim(l.substr(18, 14));
  EXPECT_EQ(l.substr(0, 17).substr(2), "112345678000195");
  if (l.substr(0, 2) == "20")
    return "20:" + tomador + ":" + pl::Trim(l.substr(193, 4)) + ":" + n(198, 212) + ":" + n(243, 257) + ":" +
           n(258, 272);
  return "21:" + tomador + ":" + n(54, 68) + ":" + pl::Trim(l.substr(68, 6)) + ":" +
         pl::Trim(l.substr(74, 6)) + ":" + n(81, 95) + ":" + n(96, 110);
}

class SefipTomador : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "EMPRESA"}));
    const char* oe =
        "CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL, ENDERECO, NUMEROENDER, COMPLENDER, BAIRRO, "
        "CEP, SIGLAESTADO";
    Inserir("OUTRAEMPRESA", oe,
            pl::VarArrayOf({5, "OBRA A", 2, "11.111.111/0001-11", "DAS FLORES", "12", "SALA 3", "CENTRO",
                            "80.010-000", "PR"}));
    // Taker 6 is missing from the other-company cursor: blank name and address.
    Inserir("OUTRAEMPRESA", oe,
            pl::VarArrayOf({6, "OBRA B", 3, "222222222222", "X", "1", "", "B", "1", "SP"}));
    Inserir("OUTRAEMPRESA", oe,
            pl::VarArrayOf({7, "OBRA C", 2, "33.333.333/0001-33", "Y", "2", "", "C", "2", "RS"}));
    const char* oee = "CODIGOEMPRESA, CODIGOOUTEMP, POSSUIGPS, CODIGOTABGPS";
    Inserir("OUTRAEMPEMP", oee, pl::VarArrayOf({1, 5, "1", 2}));
    Inserir("OUTRAEMPEMP", oee, pl::VarArrayOf({1, 6, "0", 2}));
    const char* gps = "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOIMPOSTO";
    Inserir("GPS", gps, pl::VarArrayOf({1, 1, D(2020, 1, 1), 2631}));
    Inserir("GPS", gps, pl::VarArrayOf({1, 2, D(2020, 1, 1), 2100}));
    Inserir("GPS", gps, pl::VarArrayOf({1, 2, D(2024, 4, 1), 2999}));  // not yet in force
    Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS", pl::VarArrayOf({1, 1, 1}));
    // The run's rows: taker 5 in two groups (one with a 13th-salary base),
    // taker 6, an own worker, taker 7 in another establishment and run.
    const char* cs =
        "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, CODIGOOUTEMP, SALFAMILIA, BASEINSS13";
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 1, 1, 1, 101, 5, 10.5, 0}));
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 1, 1, 1, 102, 5, 2.25, 100}));
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 1, 1, 1, 103, 6, 0, 0}));
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 1, 1, 1, 104, Variant::Null(), 3, 0}));
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({7, 1, 2, 1, 105, 7, 0, 0}));
    Inserir("CLCSEFIP", cs, pl::VarArrayOf({8, 1, 1, 1, 106, 7, 0, 0}));
    const char* rc = "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, TIPOGPS, RETENCGPS, VALORRCTO";
    Inserir("RECEBIMENTO", rc, pl::VarArrayOf({1, 1, D(2024, 3, 1), 1, 5, 1, 100.10, 5000}));
    Inserir("RECEBIMENTO", rc, pl::VarArrayOf({1, 1, D(2024, 3, 1), 2, 5, 1, 50, 7000}));
    Inserir("RECEBIMENTO", rc, pl::VarArrayOf({1, 1, D(2024, 3, 1), 3, 5, 2, 999, 0}));
    Inserir("RECEBIMENTO", rc, pl::VarArrayOf({1, 1, D(2000, 2, 1), 1, 5, 1, 0, 800}));
    const char* ic =
        "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, TIPOGPS, VALORCOMP, COMPETINISEFIP, "
        "COMPETFINSEFIP";
    Inserir("INSSCOMP", ic,
            pl::VarArrayOf({1, 1, D(2024, 3, 1), 1, 5, 1, 200, D(2023, 1, 1), D(2023, 3, 1)}));
    Inserir("INSSCOMP", ic,
            pl::VarArrayOf({1, 1, D(2024, 3, 1), 2, 5, 10, 50, D(2022, 11, 1), D(2023, 2, 1)}));
    Inserir("INSSCOMP", ic,
            pl::VarArrayOf({1, 1, D(2024, 3, 1), 3, Variant::Null(), 1, 30, D(2023, 5, 1), D(2023, 6, 1)}));
  }
  static std::string Resumos(const std::vector<std::string>& linhas) {
    std::string r;
    for (const std::string& l : linhas) r += (r.empty() ? "" : " ") + Resumo(l);
    return r;
  }
  // A debit of January accumulated into the taker's debit of March.
  static void Debitos(double deducao) {
    const char* d =
        "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, CODIGOOUTEMP, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
        "CODIGOIMPOSTO, CHAVEACUM, VALORSEGURADO, VALOREMPRESA, VALORTERCEIRO, VALORDEDUCAO";
    Inserir("DEBITOGPS", d,
            pl::VarArrayOf({100, 1, 1, 5, D(2024, 3, 1), 1, 2, 2100, Variant::Null(), 0, 0, 0, 0}));
    Inserir("DEBITOGPS", d,
            pl::VarArrayOf({101, 1, 1, 5, D(2024, 1, 1), 9, 1, 2100, "100", 10, 20, 5, deducao}));
  }
};

TEST_P(SefipTomador, TomadoresDoCodigo150) {
  TSefipTomador s;
  s.Empresa(150, EncodeDate(2024, 3, 1));
  const std::vector<std::string> l = s.Gerar();
  // Taker 5: family allowance of both groups, retention of its GPS kind,
  // compensations of both kinds plus the company's own (once); taker 6 has
  // no values: no record 21.
  EXPECT_EQ(Resumos(l),
            "20:1/11111111000111::1275:15010:0 21:1/11111111000111:28000:202211:202306:0:0"
            " 20:2/222222222222::0:0:0");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(53, 40), "OBRA A" + std::string(34, ' '));
  EXPECT_EQ(l[0].substr(93, 50), "RUA DAS FLORES 12 SALA 3" + std::string(26, ' '));
  EXPECT_EQ(l[0].substr(163, 8), "80010000");
  EXPECT_EQ(l[2].substr(53, 40), std::string(40, ' ')) << "taker missing from the other-company cursor";
  EXPECT_EQ(l[2].substr(163, 8), "00000000");
  EXPECT_EQ(s.caminhadas, (std::vector<std::string>{"11.111.111/0001-11", "222222222222"}));
  EXPECT_EQ(s.passos, 2);
}

TEST_P(SefipTomador, CodigosGPSECompensacaoSemAsDaEmpresaNo155) {
  TSefipTomador s;
  s.Empresa(155, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Resumos(s.Gerar()),
            "20:1/11111111000111:2100:1275:15010:0 21:1/11111111000111:25000:202211:202303:0:0"
            " 20:2/222222222222:2631:0:0:0");
}

TEST_P(SefipTomador, FaturasDoCodigo211SoDesdeMarco2000) {
  {
    TSefipTomador s;
    s.Empresa(211, EncodeDate(2024, 3, 1));
    EXPECT_EQ(Resumos(s.Gerar()),
              "20:1/11111111000111::0:0:500000 21:1/11111111000111:28000:202211:202306:0:0"
              " 20:2/222222222222::0:0:0");
  }
  {
    TSefipTomador s;
    s.Empresa(211, EncodeDate(2000, 2, 1));
    EXPECT_EQ(Resumos(s.Gerar()), "20:1/11111111000111::0:0:0 20:2/222222222222::0:0:0");
  }
}

TEST_P(SefipTomador, SemRegistrosForaDosOitoCodigosOuComProdutorRural2) {
  for (int codigo : {115, 145, 650}) {
    TSefipTomador s;
    s.Empresa(codigo, EncodeDate(2024, 3, 1));
    EXPECT_TRUE(s.Gerar().empty()) << codigo;
    EXPECT_TRUE(s.caminhadas.empty()) << codigo;
  }
  TSefipTomador s;
  s.Empresa(150, EncodeDate(2024, 3, 1), 2);
  EXPECT_TRUE(s.Gerar().empty());
  EXPECT_TRUE(s.caminhadas.empty()) << "no worker walk per taker";
  EXPECT_EQ(s.passos, 2);
}

TEST_P(SefipTomador, Codigos317e337SemCompensacaoNemCompetenciasAnteriores) {
  Debitos(0);
  for (int codigo : {317, 337}) {
    TSefipTomador s;
    s.Empresa(codigo, EncodeDate(2024, 3, 1));
    EXPECT_EQ(Resumos(s.Gerar()), "20:1/11111111000111::0:0:0 20:2/222222222222::0:0:0") << codigo;
    EXPECT_EQ(s.caminhadas.size(), 2u) << codigo;
  }
}

TEST_P(SefipTomador, ArquivoDo13SoTomadoresComBase13) {
  TSefipTomador s;
  s.Empresa(150, EncodeDate(2024, 12, 1), 1, pl::TnSefipTipoArquivo::sta13Salario);
  pl::ExecutarSQLDireto("UPDATE INSSCOMP SET COMPET = :C", Variant(D(2024, 12, 1)));
  EXPECT_EQ(Resumos(s.Gerar()), "20:1/11111111000111::0:0:0 21:1/11111111000111:5000:202413:202413:0:0");
}

TEST_P(SefipTomador, SemIndicadorDePrevidenciaSemRegistro21) {
  TSefipTomador s;
  s.Empresa(150, EncodeDate(2024, 3, 1), 1, pl::TnSefipTipoArquivo::staNormal, '3');
  EXPECT_EQ(Resumos(s.Gerar()), "20:1/11111111000111::1275:15010:0 20:2/222222222222::0:0:0");
}

TEST_P(SefipTomador, CompetenciasAnterioresDoTomador) {
  Debitos(0);
  TSefipTomador s;
  s.Empresa(130, EncodeDate(2024, 3, 1));
  // INSS 10 + 20 - 10 % of 20; other entities 5 - 10 %.
  EXPECT_EQ(Resumos(s.Gerar()),
            "20:1/11111111000111:2100:0:0:0 21:1/11111111000111:28000:202211:202306:2800:450"
            " 20:2/222222222222:2631:0:0:0");
}

TEST_P(SefipTomador, CompetenciasAnterioresNegativasSaoRecusadas) {
  // Deductions above the debits: the line would need a sign.
  Debitos(100);
  TSefipTomador s;
  s.Empresa(130, EncodeDate(2024, 3, 1));
  const std::string m = teste_regras::MensagemDe([&] { s.Gerar(); });
  EXPECT_NE(
      m.find(
          "Registro 21 do SEFIP, campo recolhimento de competências anteriores - valor do INSS sobre folha "
          "de pagamento (posições 81 a 95): \"-7200\""),
      std::string::npos)
      << m;
  EXPECT_NE(m.find("tomador 11.111.111/0001-11"), std::string::npos) << m;
}

}  // namespace teste_sefip_tomador
