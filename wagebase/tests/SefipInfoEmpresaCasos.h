#pragma once
// The SEFIP additional company information record (12) of one company row
// on a fresh database (Firebird, and PostgreSQL with FOLHA_PG): the company
// cursor's row and records 00 and 10 are set by hand, the line is read back
// without a file (FGTS Digital mode).
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_sefip_info {

using pl::EncodeDate;
using pl::Variant;

// The company cursor's row of company 1, establishment 1.
struct TLinhaEmpresa {
  int tipoEnquad = 0;
  double deducao = 0, salFamilia = 0, baseInss = 0, baseInss13 = 0, percIsencao = 0;
  std::string processo = "NULL", processoAno = "NULL", vara = "NULL", periodoIni = "NULL",
              periodoFim = "NULL";
};

class TSefipInfoEmpresa : public TmoxOSefip {
 public:
  void Empresa(int codigo, pl::TDateTime compet, const TLinhaEmpresa& e = {}, int produtorRural = 1,
               pl::TnSefipTipoArquivo tipo = pl::TnSefipTipoArquivo::staNormal, const char* simples = "1") {
    DataInicial = Compet = compet;
    DataFinal = pl::EndOfTheMonth(compet);
    FCompetIni = FCompetFim = compet;
    ACodigoImposto = codigo;
    FTipoArquivo = tipo;
    ACompetChar =
        tipo == pl::TnSefipTipoArquivo::sta13Salario ? "202413" : pl::FormatDateTime("yyyymm", compet);
    ACodigoEmpresa = ACodigoEstab = 1;
    ATipoRecolGPS = 1;
    AGerarProdutorRural = produtorRural;
    AEofTipo10 = true;
    FLinhaTipo00 = std::string(310, ' ') + "1" + std::string(49, ' ');
    FLinhaTipo10 = "10112345678000195" + std::string(200, 'e') + simples + "507" + std::string(139, 'e');
    auto n = [](double v) { return "CAST(" + std::to_string(v) + " AS NUMERIC(16,2))"; };
    cTipo10 = pl::ExecutarSQL(
        "SELECT CAST(2 AS INTEGER) AS TIPOINSCR, CAST('12.345.678/0001-95' AS VARCHAR(20)) AS "
        "INSCRFEDERAL, " +
        n(e.deducao) + " AS DEDUCAO, " + n(e.salFamilia) + " AS SALFAMILIA, " + n(e.baseInss) +
        " AS BASEINSS, " + n(e.baseInss13) + " AS BASEINSS13, " + n(e.percIsencao) +
        " AS PERCISENCAOFILANT, CAST(" + std::to_string(e.tipoEnquad) + " AS INTEGER) AS TIPOENQUAD, CAST(" +
        e.processo + " AS VARCHAR(30)) AS PROCESSO, CAST(" + e.processoAno +
        " AS INTEGER) AS PROCESSOANO, CAST(" + e.vara + " AS INTEGER) AS VARAJCJ, CAST(" + e.periodoIni +
        " AS DATE) AS PERIODOINICIAL, CAST(" + e.periodoFim +
        " AS DATE) AS PERIODOFINAL FROM EMPRESA WHERE CODIGOEMPRESA = 1");
    // The service takers of the company row (codes 150 and 155).
    cTipo20 = pl::ExecutarSQL("SELECT OE.TIPOINSCR, OE.INSCRFEDERAL FROM OUTRAEMPRESA OE ORDER BY 1, 2");
    SetEhFGTSDigital(true);
  }
  // The line, or "" when no record 12 is made.
  std::string Linha() {
    ALinha.clear();
    return RegistroTipo12() ? ALinha : std::string();
  }
};

inline std::string Campo(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}
inline std::int64_t Numero(const std::string& linha, int de, int ate) {
  return std::stoll(Campo(linha, de, ate));
}

class SefipInfoEmpresa : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "EMPRESA"}));
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL",
            pl::VarArrayOf({5, "OBRA A", 2, "11.111.111/0001-11"}));
  }
  static void Pagamento(int seq, int origem, const char* tipoArrec, double valor,
                        Variant compet = D(2024, 3, 1)) {
    Inserir("OUTRAEMPPGTO", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM, TIPOARREC, VALOR",
            pl::VarArrayOf({1, 1, compet, seq, origem, tipoArrec, valor}));
  }
  // A company debit of January accumulated into the debit of March.
  static void Debitos(double deducao) {
    const char* d =
        "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, CODIGOIMPOSTO, "
        "CHAVEACUM, VALORSEGURADO, VALOREMPRESA, VALORTERCEIRO, VALORDEDUCAO";
    Inserir("DEBITOGPS", d,
            pl::VarArrayOf({200, 1, 1, D(2024, 3, 1), 1, 2, 2100, Variant::Null(), 0, 0, 0, 0}));
    Inserir("DEBITOGPS", d,
            pl::VarArrayOf({201, 1, 1, D(2024, 1, 1), 9, 1, 2100, "200", 10, 20, 5, deducao}));
  }
};

TEST_P(SefipInfoEmpresa, SemValoresSoComCodigo650) {
  TLinhaEmpresa e;
  e.processo = "'12345'";
  e.processoAno = "2023";
  e.vara = "7";
  e.periodoIni = "'2023-01-01'";
  e.periodoFim = "'2023-06-01'";
  {
    TSefipInfoEmpresa s;
    s.Empresa(115, EncodeDate(2024, 3, 1), e);
    EXPECT_EQ(s.Linha(), "");
  }
  TSefipInfoEmpresa s;
  s.Empresa(650, EncodeDate(2024, 3, 1), e);
  const std::string l = s.Linha();
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Campo(l, 1, 17), "12112345678000195");
  EXPECT_EQ(Campo(l, 54, 114), std::string(15, '0') + std::string(15, '0') + " " + std::string(30, '0'));
  EXPECT_EQ(Campo(l, 115, 146), "      123452023    7202301202306");
  EXPECT_EQ(Campo(l, 147, 173), std::string(15, '0') + std::string(12, ' '));
  EXPECT_EQ(Campo(l, 174, 308), std::string(135, '0'));
}

TEST_P(SefipInfoEmpresa, EventoDesportivoECooperativasDoCodigo115) {
  struct C {
    const char* tipo1;
    const char* tipo2;
    const char* origem;
  } casos[] = {{"1", "2", "A"}, {"1", "1", "1"}, {"", "", " "}};
  for (const C& c : casos) {
    pl::ExecutarSQLDireto("DELETE FROM OUTRAEMPPGTO");
    Pagamento(1, 0, c.tipo1, 100.10);
    Pagamento(2, 0, c.tipo2, 50.05);
    Pagamento(3, 0, "2", 0);  // no revenue: its kind does not count
    Pagamento(4, 2, "", 70);
    Pagamento(5, 2, "", 30);
    TSefipInfoEmpresa s;
    s.Empresa(115, EncodeDate(2024, 3, 1));
    const std::string l = s.Linha();
    ASSERT_EQ(l.size(), 360u) << c.origem;
    EXPECT_EQ(Numero(l, 69, 83), 15015);
    EXPECT_EQ(Campo(l, 84, 84), c.origem);
    EXPECT_EQ(Numero(l, 294, 308), 10000);
  }
}

TEST_P(SefipInfoEmpresa, Codigo150SoComAEmpresaEntreOsTomadores) {
  Pagamento(1, 0, "1", 100);
  Pagamento(2, 2, "", 70);
  {
    // The company's own registration is not among the takers: nothing.
    TSefipInfoEmpresa s;
    s.Empresa(150, EncodeDate(2024, 3, 1));
    EXPECT_EQ(s.Linha(), "");
  }
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL",
          pl::VarArrayOf({6, "A PROPRIA", 2, "12.345.678/0001-95"}));
  TSefipInfoEmpresa s;
  s.Empresa(150, EncodeDate(2024, 3, 1));
  const std::string l = s.Linha();
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Numero(l, 69, 83), 10000);
  EXPECT_EQ(Numero(l, 294, 308), 7000);
}

TEST_P(SefipInfoEmpresa, CompensacoesDaEmpresa) {
  const char* ic =
      "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, TIPOGPS, COMPENSREALIZ, VALORCOMP, "
      "COMPETINISEFIP, COMPETFINSEFIP";
  const Variant nulo = Variant::Null();
  Inserir("INSSCOMP", ic,
          pl::VarArrayOf({1, 1, D(2024, 3, 1), 1, nulo, 1, 0, 10, D(2023, 5, 1), D(2023, 6, 1)}));
  Inserir("INSSCOMP", ic,
          pl::VarArrayOf({1, 1, D(2024, 3, 1), 2, nulo, 10, 2, 20, D(2023, 2, 1), D(2023, 3, 1)}));
  Inserir("INSSCOMP", ic,
          pl::VarArrayOf({1, 1, D(2024, 3, 1), 3, nulo, 3, 2, 30, D(2023, 7, 1), D(2023, 8, 1)}));
  // A service taker's compensation is record 21's.
  Inserir("INSSCOMP", ic,
          pl::VarArrayOf({1, 1, D(2024, 3, 1), 4, 5, 1, 0, 99, D(2020, 1, 1), D(2020, 1, 1)}));
  TSefipInfoEmpresa s;
  s.Empresa(115, EncodeDate(2024, 3, 1));
  const std::string l = s.Linha();
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Campo(l, 147, 173), "000000000006000202302202308");
}

TEST_P(SefipInfoEmpresa, MEINoArquivoDo13) {
  TLinhaEmpresa e;
  e.tipoEnquad = 4;
  e.baseInss13 = 1000;
  TSefipInfoEmpresa s;
  s.Empresa(115, EncodeDate(2024, 12, 1), e, 1, pl::TnSefipTipoArquivo::sta13Salario);
  const std::string l = s.Linha();
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Campo(l, 147, 173), "000000000017000202413202413");
  EXPECT_EQ(Numero(l, 69, 83), 0) << "the 13th-salary file reads no sports events";
}

TEST_P(SefipInfoEmpresa, CompetenciasAnterioresDaFolha) {
  Debitos(0);
  TLinhaEmpresa e;
  e.percIsencao = 10;
  TSefipInfoEmpresa s;
  s.Empresa(115, EncodeDate(2024, 3, 1), e);
  const std::string l = s.Linha();
  ASSERT_EQ(l.size(), 360u);
  // INSS 10 + 20 - 10 % of 20; other entities 5 - 10 %.
  EXPECT_EQ(Numero(l, 174, 188), 2800);
  EXPECT_EQ(Numero(l, 189, 203), 450);
}

TEST_P(SefipInfoEmpresa, CompetenciasAnterioresNegativasSaoRecusadas) {
  Debitos(100);
  TSefipInfoEmpresa s;
  s.Empresa(115, EncodeDate(2024, 3, 1));
  const std::string m = teste_regras::MensagemDe([&] { s.Linha(); });
  EXPECT_NE(
      m.find(
          "Registro 12 do SEFIP, campo recolhimento de competências anteriores - valor do INSS sobre folha "
          "de pagamento (posições 174 a 188): \"-7000\""),
      std::string::npos)
      << m;
  EXPECT_NE(m.find("(Empresa 1, estabelecimento 1)"), std::string::npos) << m;
}

TEST_P(SefipInfoEmpresa, ComercializacaoDaProducaoAntesDe2018) {
  Inserir("TERCEIROPGTO",
          "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, VALORORIGEMGPS, INDOPCCP",
          pl::VarArrayOf({1, 1, D(2017, 3, 1), 1, 1, 2, 300, 0}));
  const char* rc = "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, GPSORIGEM, VALORBRUTO";
  Inserir("RECEBIMENTO", rc, pl::VarArrayOf({1, 1, D(2017, 3, 1), 1, 5, 8, 400}));
  Inserir("RECEBIMENTO", rc, pl::VarArrayOf({1, 1, D(2017, 3, 1), 2, Variant::Null(), 8, 1}));  // no buyer
  Inserir("RECEBIMENTO", rc, pl::VarArrayOf({1, 1, D(2017, 3, 1), 3, 5, 3, 2}));  // other origin
  {
    TSefipInfoEmpresa s;
    s.Empresa(115, EncodeDate(2017, 3, 1));
    const std::string l = s.Linha();
    ASSERT_EQ(l.size(), 360u);
    EXPECT_EQ(Numero(l, 85, 99), 30000);
    EXPECT_EQ(Numero(l, 100, 114), 40000);
  }
  {
    // A SIMPLES company declares no sales to legal persons.
    TSefipInfoEmpresa s;
    s.Empresa(115, EncodeDate(2017, 3, 1), {}, 1, pl::TnSefipTipoArquivo::staNormal, "2");
    EXPECT_EQ(Numero(s.Linha(), 100, 114), 0);
  }
}

}  // namespace teste_sefip_info
