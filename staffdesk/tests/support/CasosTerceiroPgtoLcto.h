#pragma once
// The duplication of payments to third parties ("Duplicação Pgto.
// Terceiros") run as the host runs it, unchanged on Firebird and on
// PostgreSQL, over the demo data set with third parties paid by company 1
// in May 2025: the copy as it stands and the recalculation of the IRRF and
// of the special-retirement surcharge for June (one third party per case),
// the duplicate, the refusals and the copy into another company.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_terceiro_pgto {

// One payment of May: its third party, GPS origin, harmful agent, IRRF
// base and dependants, the provider's IRRF form and what it has at other
// sources in June (INSS base and amount); the copy's surcharge and IRRF
// service line (9051) expected in June, mode 2.
struct TCasoRecalculo {
  int Terceiro;
  int Origem;
  const char* Agente;
  double BaseIRRF;
  int Dependentes;
  int FormaIRRF;
  double OutraBaseINSS, OutroINSS;
  double Acrescimo, IRRF;
};

class CasosTerceiroPgtoLcto : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    teste::CarregarDadosDemo();
    // The surcharge rates of special retirement (15, 20 and 25 years).
    Sql("INSERT INTO ACRESCIMOSAT (COMPET, PERC15ANOS, PERC20ANOS, PERC25ANOS) VALUES (DATE '2025-01-01', 12, 9, 6)");
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static std::string S(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
  }
  static int Contar(const std::string& s) { return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger(); }
  static double Valor(const std::string& s) {
    auto q = pl::ExecutarSQL(s);
    return q->IsEmpty() || q->Fields(0)->IsNull() ? -1 : q->Fields(0)->AsFloat();
  }

  // A third party of company `empresa` (configured to calculate monthly
  // unless told) and its payment of May 2025, sequence 1, paid on 30/05:
  // gross 1,000.00 (service 9000), GPS base 1,000.00 (9066), the
  // provider's INSS 110.00 (9057), IRRF base (9067) and IRRF 50.00 (9051).
  static void Pagamento(int empresa, int terc, int origem, const char* agente, double baseIRRF, int dependentes,
                        int forma, const char* calculoMensal = "1", double acresSat = 7.5) {
    const std::string t = std::to_string(terc), e = std::to_string(empresa);
    Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, FORMACALCULOIRRF) VALUES (" + t + ", 'Prestador " + t +
        "', '52998224725', " + std::to_string(forma) + ")");
    Sql("INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, CALCULOMENSAL, AGENTENOCIVO) VALUES (" + e + ", " + t +
        ", '" + calculoMensal + "', " + (*agente ? "'" + std::string(agente) + "'" : std::string("NULL")) + ")");
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, GPSORIGEM, "
        "DATAPGTO, ACRESSAT, NUMERODEPENDIR, DESCRSERVICO, ORIGEMDADO, CODIGOCENTROCUSTO) VALUES (" +
        e + ", " + t + ", DATE '2025-05-01', 1, 1, '01', " + std::to_string(origem) + ", DATE '2025-05-30', " +
        S(acresSat) + ", " + std::to_string(dependentes) + ", 'Manutenção d''água', 1, 77)");
    for (auto [servico, valor] : std::vector<std::pair<int, double>>{
             {9000, 1000.0}, {9066, 1000.0}, {9057, 110.0}, {9067, baseIRRF}, {9051, 50.0}})
      Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) VALUES (" +
          e + ", " + t + ", DATE '2025-05-01', 1, " + std::to_string(servico) + ", " + S(valor) + ")");
  }

  static pl::TnResultadoExecucao Duplicar(std::vector<std::pair<std::string, std::string>> mais = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPTerceiroPgtoLcto";
    p.Valores = {{"pOpcaoDuplicar", "0"}, {"CompetOrig", "05/2025"}, {"Compet", "06/2025"},
                 {"DataPgto", "30/06/2025"}, {"Empresas", "1"},     {"FormaDuplicar", "1"}};
    for (auto& m : mais) {
      bool trocou = false;
      for (auto& v : p.Valores)
        if (v.first == m.first) {
          v.second = m.second;
          trocou = true;
        }
      if (!trocou) p.Valores.push_back(m);
    }
    return pl::ExecutarTela(p);
  }
  static std::string Textos(const pl::TnResultadoExecucao& r) {
    std::string t = r.Mensagem + "\n";
    for (const auto& m : r.Mensagens) t += m.second + "\n";
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  // The copy's value of service `servico` in June (-1: no line).
  static double ServicoJunho(int empresa, int terc, int servico) {
    return Valor("SELECT VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = " + std::to_string(empresa) +
                 " AND CODIGOTERC = " + std::to_string(terc) + " AND COMPET = DATE '2025-06-01' AND SEQ = 1 AND "
                 "CODIGOSERVICO = " + std::to_string(servico));
  }
  static int CopiasJunho() { return Contar("TERCEIROPGTO WHERE COMPET = DATE '2025-06-01'"); }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

}  // namespace teste_terceiro_pgto

// clang-format off
#define CASOS_TERCEIRO_PGTO_LCTO(Fixture)                                                                      \
  /* Mode 1 copies the payment as it stands: the source surcharge, its   */                                  \
  /* service lines with the IRRF line at the source IRRF, the payment    */                                  \
  /* date of the panel, data origin 3, the description with its quote;   */                                  \
  /* a second run finds it there: "Registro Duplicado", nothing written. */                                  \
  TEST_F(Fixture, TerceiroPgtoLctoCopiaEDuplicado) {                                                            \
    Pagamento(1, 501, 1, "15", 5000, 1, 3);                                                                     \
    pl::TnResultadoExecucao r = Duplicar();                                                                     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("Registro Gerado - 501 Prestador 501"), std::string::npos) << Textos(r);          \
    auto c = pl::ExecutarSQL("SELECT ACRESSAT, DATAPGTO, ORIGEMDADO, DESCRSERVICO, CODIGOCENTROCUSTO, "         \
                             "CLASSIFORGAN FROM TERCEIROPGTO WHERE CODIGOEMPRESA = 1 AND CODIGOTERC = 501 AND "  \
                             "COMPET = DATE '2025-06-01' AND SEQ = 1");                                        \
    ASSERT_FALSE(c->IsEmpty());                                                                                 \
    EXPECT_NEAR(c->Fields(0)->AsFloat(), 7.5, 1e-9);                                                            \
    EXPECT_EQ(pl::FormatDateTime("dd/mm/yyyy", c->Fields(1)->AsDateTime()), "30/06/2025");                     \
    EXPECT_EQ(c->Fields(2)->AsInteger(), 3);                                                                    \
    EXPECT_EQ(c->Fields(3)->AsString(), "Manutenção d'água");                                                   \
    EXPECT_EQ(c->Fields(4)->AsInteger(), 77);                                                                   \
    EXPECT_EQ(pl::Trim(c->Fields(5)->AsString()), "01");                                                        \
    EXPECT_EQ(Contar("TERCEIROPGTOSERVICO WHERE COMPET = DATE '2025-06-01'"), 5);                               \
    EXPECT_NEAR(ServicoJunho(1, 501, 9051), 50.0, 1e-9);                                                        \
    EXPECT_NEAR(ServicoJunho(1, 501, 9067), 5000.0, 1e-9);                                                      \
    r = Duplicar();                                                                                             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("Registro Duplicado - 501 Prestador 501"), std::string::npos) << Textos(r);       \
    EXPECT_EQ(CopiasJunho(), 1);                                                                                \
    EXPECT_EQ(Contar("TERCEIROPGTOSERVICO WHERE COMPET = DATE '2025-06-01'"), 5);                               \
  }                                                                                                             \
                                                                                                                \
  /* Mode 2 recalculates for June: 11% INSS on the GPS base (with what   */                                  \
  /* the provider has at other sources, capped at the ceiling 8,157.41)  */                                  \
  /* enters the IRRF base, dependants deduct 189.59 once, the band of    */                                  \
  /* the table (the top one has no upper limit) gives the IRRF line; the */                                  \
  /* surcharge is the rate of the harmful agent's years on the GPS base  */                                  \
  /* for origins 1, 3, 5 and 9; origin 2, IRRF form 1 or an IRRF of 0    */                                  \
  /* keep the copied line (50.00).                                        */                                 \
  TEST_F(Fixture, TerceiroPgtoLctoRecalculo) {                                                                  \
    const teste_terceiro_pgto::TCasoRecalculo casos[] = {                                                       \
        /* top band: (5000 - 110 - 189.59) x 27.5% - 908.73 */                                                 \
        {511, 1, "15", 5000, 1, 3, 0, 0, 120.00, 383.88},                                                       \
        {512, 1, "", 5000, 1, 3, 0, 0, 0.00, 383.88},                                                           \
        /* 15% band: (3000 - 110) x 15% - 394.16 */                                                            \
        {513, 3, "25", 3000, 0, 3, 0, 0, 60.00, 39.34},                                                         \
        /* other sources: base 9000 capped at 8157.41, INSS 897.32 - 880 */                                    \
        {514, 1, "20", 5000, 1, 3, 8000, 880, 90.00, 409.37},                                                   \
        {515, 2, "15", 5000, 1, 3, 0, 0, 0.00, 50.00},                                                          \
        /* exempt band: IRRF 0 keeps the copied line */                                                        \
        {516, 1, "15", 2500, 0, 3, 0, 0, 120.00, 50.00},                                                        \
        {517, 1, "15", 5000, 1, 1, 0, 0, 120.00, 50.00},                                                        \
        {518, 5, "18", 5000, 1, 3, 0, 0, 0.00, 383.88},                                                         \
    };                                                                                                          \
    for (const auto& k : casos) {                                                                               \
      Pagamento(1, k.Terceiro, k.Origem, k.Agente, k.BaseIRRF, k.Dependentes, k.FormaIRRF);                     \
      if (k.OutraBaseINSS > 0)                                                                                  \
        Sql("INSERT INTO TERCOUTCONTRBC (CODIGOTERC, COMPET, BASEINSS, VALORINSS) VALUES (" +                   \
            std::to_string(k.Terceiro) + ", DATE '2025-06-01', " + S(k.OutraBaseINSS) + ", " + S(k.OutroINSS) + ")"); \
    }                                                                                                           \
    const pl::TnResultadoExecucao r = Duplicar({{"FormaDuplicar", "2"}});                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    for (const auto& k : casos) {                                                                               \
      SCOPED_TRACE(k.Terceiro);                                                                                 \
      EXPECT_NEAR(Valor("SELECT ACRESSAT FROM TERCEIROPGTO WHERE CODIGOTERC = " + std::to_string(k.Terceiro) +  \
                        " AND COMPET = DATE '2025-06-01'"),                                                     \
                  k.Acrescimo, 0.005);                                                                          \
      EXPECT_NEAR(ServicoJunho(1, k.Terceiro, 9051), k.IRRF, 0.005);                                            \
      EXPECT_NEAR(ServicoJunho(1, k.Terceiro, 9057), 110.0, 1e-9); /* INSS lines copied unchanged */            \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* A second payment of the same third party is recalculated with the  */                                   \
  /* first copy in the totals of June: other sources 7,000.00 / 770.00; */                                   \
  /* copy 1: INSS 8,000 x 11% - 770 = 110, IRRF (5000 - 110) x 27.5%    */                                   \
  /* - 908.73 = 436.02; copy 2: base 9,000 capped at 8,157.41, INSS     */                                   \
  /* 897.3151 - 880 = 17.3151, IRRF (10000 - 17.3151) x 27.5% - 436.02  */                                   \
  /* - 908.73 = 1,400.49 (without the first copy's lines: 1,375.00).    */                                   \
  TEST_F(Fixture, TerceiroPgtoLctoRecalculoSegundoPagamento) {                                               \
    Pagamento(1, 531, 1, "15", 5000, 0, 3);                                                                  \
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, GPSORIGEM, "\
        "DATAPGTO, ACRESSAT, NUMERODEPENDIR, DESCRSERVICO, ORIGEMDADO, CODIGOCENTROCUSTO) SELECT CODIGOEMPRESA, "\
        "CODIGOTERC, COMPET, 2, CODIGOESTAB, CLASSIFORGAN, GPSORIGEM, DATAPGTO, ACRESSAT, NUMERODEPENDIR, "  \
        "DESCRSERVICO, ORIGEMDADO, CODIGOCENTROCUSTO FROM TERCEIROPGTO WHERE CODIGOTERC = 531");             \
    Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) SELECT "\
        "CODIGOEMPRESA, CODIGOTERC, COMPET, 2, CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 531");\
    Sql("INSERT INTO TERCOUTCONTRBC (CODIGOTERC, COMPET, BASEINSS, VALORINSS) VALUES (531, DATE '2025-06-01', "\
        "7000, 770)");                                                                                       \
    const pl::TnResultadoExecucao r = Duplicar({{"FormaDuplicar", "2"}});                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                       \
    EXPECT_EQ(CopiasJunho(), 2);                                                                             \
    for (auto [seq, irrf] : std::vector<std::pair<int, double>>{{1, 436.02}, {2, 1400.49}})                  \
      EXPECT_NEAR(Valor("SELECT VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = 1 AND CODIGOTERC = 531 AND "\
                        "COMPET = DATE '2025-06-01' AND CODIGOSERVICO = 9051 AND SEQ = " + std::to_string(seq)),\
                  irrf, 0.005) << seq;                                                                       \
  }                                                                                                          \
                                                                                                             \
  /* The refusals: a payment date outside the target month, nothing      */                                  \
  /* written; a third party not configured to calculate monthly is left  */                                  \
  /* out with "Pagamento Ignorado"; nothing to copy.                     */                                  \
  TEST_F(Fixture, TerceiroPgtoLctoRecusas) {                                                                    \
    Pagamento(1, 521, 1, "15", 5000, 1, 3);                                                                     \
    Pagamento(1, 522, 1, "15", 5000, 1, 3, "0");                                                                \
    for (const char* data : {"01/07/2025", "31/05/2025"}) {                                                     \
      const pl::TnResultadoExecucao r = Duplicar({{"DataPgto", data}});                                         \
      EXPECT_NE(r.Codigo, pl::csConcluido) << data;                                                             \
      EXPECT_NE(Textos(r).find("Data do Pagamento deve ser no mesmo Mês da Competência!"), std::string::npos)   \
          << Textos(r);                                                                                         \
    }                                                                                                           \
    EXPECT_EQ(CopiasJunho(), 0);                                                                                \
    pl::TnResultadoExecucao r = Duplicar();                                                                     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("Pagamento Ignorado - 522 Prestador 522"), std::string::npos) << Textos(r);       \
    EXPECT_NE(Textos(r).find("Configuração Bancária está para Não Calcular Mensalmente."), std::string::npos);  \
    EXPECT_EQ(CopiasJunho(), 1);                                                                                \
    EXPECT_EQ(Contar("TERCEIROPGTO WHERE CODIGOTERC = 522 AND COMPET = DATE '2025-06-01'"), 0);                \
    r = Duplicar({{"CompetOrig", "04/2025"}});                                                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("Não há pagamentos de Terceiro a duplicar!"), std::string::npos) << Textos(r);    \
  }                                                                                                             \
                                                                                                                \
  /* Option 1: the payments of company 1 into companies 1 and 2. Company */                                  \
  /* 2 without the third party's configuration gets the warning and no   */                                  \
  /* copy; once configured it gets the copy under its own code, without  */                                  \
  /* cost centre.                                                         */                                 \
  TEST_F(Fixture, TerceiroPgtoLctoOutrasEmpresas) {                                                             \
    Pagamento(1, 531, 1, "15", 5000, 1, 3);                                                                     \
    const std::vector<std::pair<std::string, std::string>> v = {                                               \
        {"pOpcaoDuplicar", "1"}, {"pCodigoEmpresaOrig", "1"}, {"Empresas", "1..2"}};                           \
    pl::TnResultadoExecucao r = Duplicar(v);                                                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("Configuração do Terceiro '531 - Prestador 531' inexistente"), std::string::npos)  \
        << Textos(r);                                                                                           \
    EXPECT_EQ(Contar("TERCEIROPGTO WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-06-01'"), 1);                \
    EXPECT_EQ(Contar("TERCEIROPGTO WHERE CODIGOEMPRESA = 2"), 0);                                               \
    Sql("INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, CALCULOMENSAL) VALUES (2, 531, '1')");           \
    r = Duplicar(v);                                                                                            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("Registro Duplicado - 531 Prestador 531"), std::string::npos) << Textos(r);       \
    EXPECT_EQ(Contar("TERCEIROPGTO WHERE CODIGOEMPRESA = 2 AND CODIGOTERC = 531 AND COMPET = DATE '2025-06-01' " \
                     "AND CODIGOCENTROCUSTO IS NULL"), 1);                                                      \
    EXPECT_EQ(Contar("TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = 2 AND COMPET = DATE '2025-06-01'"), 5);         \
  }                                                                                                             \
                                                                                                                \
  /* A payment whose copy fails half-way (a June IRRF line of it already  */                                 \
  /* there, without its payment) is undone whole and refused; the         */                                 \
  /* payments before and after it, in the same company, are copied whole. */                                 \
  TEST_F(Fixture, TerceiroPgtoLctoFalhaNoMeioDesfazSoOPagamento) {                                              \
    for (int t : {541, 542, 543}) Pagamento(1, t, 1, "15", 5000, 1, 3);                                        \
    Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) VALUES " \
        "(1, 542, DATE '2025-06-01', 1, 9051, 1.00)");                                                          \
    const pl::TnResultadoExecucao r = Duplicar({{"FormaDuplicar", "2"}});                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);                                                        \
    EXPECT_NE(Textos(r).find("Registro Gerado - 541 Prestador 541"), std::string::npos) << Textos(r);          \
    EXPECT_NE(Textos(r).find("Registro Duplicado - 542 Prestador 542"), std::string::npos) << Textos(r);       \
    EXPECT_EQ(Textos(r).find("Registro Gerado - 542 Prestador 542"), std::string::npos) << Textos(r);          \
    EXPECT_NE(Textos(r).find("Registro Gerado - 543 Prestador 543"), std::string::npos) << Textos(r);          \
    EXPECT_EQ(Contar("TERCEIROPGTO WHERE CODIGOTERC = 542 AND COMPET = DATE '2025-06-01'"), 0);                \
    EXPECT_EQ(Contar("TERCEIROPGTOSERVICO WHERE CODIGOTERC = 542 AND COMPET = DATE '2025-06-01'"), 1);         \
    EXPECT_NEAR(ServicoJunho(1, 542, 9051), 1.0, 1e-9);                                                         \
    for (int t : {541, 543}) {                                                                                  \
      EXPECT_EQ(Contar("TERCEIROPGTO WHERE CODIGOTERC = " + std::to_string(t) + " AND COMPET = DATE '2025-06-01'"), 1); \
      EXPECT_EQ(Contar("TERCEIROPGTOSERVICO WHERE CODIGOTERC = " + std::to_string(t) +                          \
                       " AND COMPET = DATE '2025-06-01'"), 5);                                                  \
    }                                                                                                           \
  }
// clang-format on
