#pragma once
// The meal and benefit calculation screens over the demo data set with a
// fixture of their own (company 1: a weekly scale from a Monday with a
// working Saturday and the establishment's holidays, one with a Saturday
// schedule, the demo's scale, a 14-day scale; absences with and without
// reduction, an admission in the period, a scale change just before the
// period), run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/SqlTexto.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/MessageTree.h"

namespace teste_refeicao_beneficio {

namespace fs = std::filesystem;
using TValores = std::vector<std::pair<std::string, std::string>>;

inline const char* kFixture[] = {
    "UPDATE CFGEMPRESAMOX SET UTILREFEICAO = 2, UTILBENEFICIO = 3",
    "UPDATE CFGESTABMOX SET CODIGOTABFERESCALA = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1",
    "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (2, DATE '2025-06-12', 'Municipal')",
    "INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (4, 'Sábado', 4)",
    "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, DIMINUIREFEICAO, DIMINUIBENEFICIO) "
    "VALUES (20, 'Falta', '20', '1', '1')",
    "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, DIMINUIREFEICAO, DIMINUIBENEFICIO) "
    "VALUES (21, 'Curso', '21', '0', '0')",
    // 2: Monday to Saturday working, the establishment's holidays; 3: Saturday
    // schedule, the scale's table 1; 4: a fortnight, the second week off.
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, TABELAFERIADO) VALUES (2, 'Seis dias', 0)",
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, TABELAFERIADO, CODIGOTABFERIADO) VALUES (3, 'Sábado', 1, 1)",
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, TABELAFERIADO, CODIGOTABFERIADO) VALUES (4, 'Quinzena', 1, 1)",
    "UPDATE FUNCESCALA SET CODIGOESCALA = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1",
    "UPDATE FUNCESCALA SET CODIGOESCALA = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
    "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
    "VALUES (1, 3, DATE '2025-05-30', 2)",
    "UPDATE FUNCESCALA SET CODIGOESCALA = 4 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
    "VALUES (1, 2, DATE '2025-06-02', 1, 21, DATE '2025-06-03')",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATAPREVTERMINO, "
    "ENVIARDATATERMINOESOCIAL) VALUES (1, 4, DATE '2025-06-16', 1, 20, DATE '2025-06-20', 2)",
    // meal scale 10 of supplier 100: type 1 by day, type 2 by day with a value
    // from the 16th only; benefit scale 20 of provider 200
    "INSERT INTO ESCALAREFEICAODET (CODIGOESCALAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, CONFORME, QTDEUTIL, "
    "QTDESABADO, QTDEDOMINGO, QTDEFERIADO, QTDEFIXA) VALUES (10, 100, 1, 1, 1, 2, 0, 3, 0)",
    "INSERT INTO ESCALAREFEICAODET (CODIGOESCALAREFEICAO, CODIGOOUTEMP, CODIGOTIPOREFEICAO, CONFORME, QTDEUTIL, "
    "QTDESABADO, QTDEDOMINGO, QTDEFERIADO, QTDEFIXA) VALUES (10, 100, 2, 1, 1, 0, 0, 0, 0)",
    "INSERT INTO REFEICAOVALOROUTEMP (CODIGOOUTEMP, CODIGOTIPOREFEICAO, DATAINICIAL, VALORREFEICAO) "
    "VALUES (100, 1, DATE '2025-01-01', 20)",
    "INSERT INTO REFEICAOVALOROUTEMP (CODIGOOUTEMP, CODIGOTIPOREFEICAO, DATAINICIAL, VALORREFEICAO) "
    "VALUES (100, 2, DATE '2025-06-16', 10)",
    "INSERT INTO BENEFICIOESCALADET (CODIGOESCALABENEFICIO, CODIGOOUTEMP, TIPOBENEFICIO, DATAINICIAL, CONFORME, "
    "VALOR, QTDESABADO, QTDEDOMINGO, QTDEFERIADO) VALUES (20, 200, 1, DATE '2025-01-01', 1, 1, 2, 0, 3)",
    "INSERT INTO CFGBENEFICIO (CODIGOOUTEMP, TIPOBENEFICIO, DATAINICIAL, VALOR) VALUES (200, 1, DATE '2025-01-01', 15)",
};

class CasosCalculoRefeicaoBeneficio : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
      if (e.path().extension() == ".sql") arquivos.push_back(e.path());
    std::sort(arquivos.begin(), arquivos.end());
    pl::TTransacao t;
    for (const fs::path& a : arquivos) {
      std::ifstream f(a, std::ios::binary);
      std::stringstream texto;
      texto << f.rdbuf();
      for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);
    }
    for (const char* s : kFixture) pl::ExecutarSQLDireto(s);
    for (int d = 0; d < 7; ++d) {
      const std::string data = "DATE '2024-01-0" + std::to_string(d + 1) + "'";
      const int h2 = d < 6 ? 1 : 3, h3 = d < 5 ? 1 : (d == 5 ? 4 : 3);
      pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (2, " + data +
                            ", " + std::to_string(h2) + ")");
      pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (3, " + data +
                            ", " + std::to_string(h3) + ")");
    }
    for (int d = 0; d < 14; ++d) {
      const int h = d == 6 || d == 13 ? 3 : (d < 5 ? 1 : 2);
      pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (4, " +
                            pl::DataParaSQL(pl::EncodeDate(2024, 1, 1) + d) + ", " + std::to_string(h) + ")");
    }
    for (int c = 1; c <= 7; ++c) {
      pl::ExecutarSQLDireto("INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                            "CODIGOESCALAREFEICAO) VALUES (1, " + std::to_string(c) + ", DATE '2025-01-01', 10)");
      pl::ExecutarSQLDireto("INSERT INTO FUNCBENEFICIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                            "CODIGOESCALABENEFICIO) VALUES (1, " + std::to_string(c) + ", DATE '2025-01-01', 20)");
    }
    t.Commit();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
  }

  void TearDown() override {
    pl::ControleUsuario()->Restaurar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

  // Runs a screen with the values set in order; the tree stays in arvore_.
  void Rodar(const char* classe, const TValores& valores) {
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    struct TFim {
      pl::TnComponent*& dm;
      pl::TnDMDovodOroza* tela;
      pl::TnListaMensagem& arvore;
      ~TFim() {
        arvore = tela->MsgTreeProprio();
        pl::DestruirDMDefinitivo(dm);
      }
    } fim{dm, tela, arvore_};
    for (const auto& [a, v] : valores) tela->SetControlValues(a, v);
    tela->Executar();
  }

  // The meal screen over June 2025, with the values given added.
  void Refeicao(const TValores& extra = {}) {
    TValores v = {{"Compet", "06/2025"}, {"DataInicial", "01/06/2025"}, {"DataFinal", "30/06/2025"},
                  {"Recalcular", "1"}, {"Empresas", "1"}, {"pDescontarMesAnterior", "1"}};
    v.insert(v.end(), extra.begin(), extra.end());
    Rodar("TnMoxDPCalculoRefeicao", v);
  }
  void Beneficio(const TValores& extra = {}) {
    TValores v = {{"Compet", "06/2025"}, {"DataInicial", "01/06/2025"}, {"DataFinal", "30/06/2025"},
                  {"pProcessar", "1"}, {"pCodigoEmpresa", "1"}, {"pDescontarMesAnterior", "1"}};
    v.insert(v.end(), extra.begin(), extra.end());
    Rodar("TnMoxDPCalculoBeneficio", v);
  }

  // Quantities by (contract, "dd/mm") of meal type 1 / of the benefit.
  static std::map<std::pair<int, std::string>, double> Dias(const std::string& sql) {
    std::map<std::pair<int, std::string>, double> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next())
      r[{ds->Fields(0)->AsInteger(), pl::FormatDateTime("dd/mm", ds->Fields(1)->AsDateTime())}] =
          ds->Fields(2)->AsFloat();
    return r;
  }
  static std::map<std::pair<int, std::string>, double> DiasRefeicao(int tipo = 1) {
    return Dias("SELECT CODIGOFUNCCONTR, DATAREFEICAO, QTDEREFEICAO FROM REFEICAOQTDEDET WHERE CODIGOEMPRESA = 1 "
                "AND CODIGOTIPOREFEICAO = " + std::to_string(tipo));
  }
  static std::map<std::pair<int, std::string>, double> DiasBeneficio() {
    return Dias("SELECT CODIGOFUNCCONTR, DATABENEFICIO, QTDEBENEFICIO FROM BENEFICIOQTDEDET WHERE CODIGOEMPRESA = 1");
  }

  // The lines of the tree that contain `parte`, in order.
  std::vector<std::string> Linhas(const std::string& parte) const {
    std::vector<std::string> r;
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore_.Filhos(id)) {
        const std::string& t = arvore_.No(f)->Texto;
        if (t.find(parte) != std::string::npos) r.push_back(t);
        visitar(f);
      }
    };
    visitar(0);
    return r;
  }

  // The message of what the screen raised ("" when nothing).
  template <class F>
  static std::string Falha(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnListaMensagem arvore_;
};

// contract, day, meal quantity of type 1, benefit quantity (-1: no row)
struct TCasoDia {
  int contrato;
  const char* dia;
  double refeicao, beneficio;
  const char* o_que;
};
inline const TCasoDia kCasosDia[] = {
    {1, "07/06", 2, 2, "Saturday of a working schedule: the Saturday quantity"},
    {1, "04/06", 1, 1, "Wednesday"},
    {1, "12/06", 3, 3, "holiday of the establishment's table"},
    {1, "19/06", 1, 1, "a holiday of another table"},
    {1, "08/06", -1, -1, "Sunday without quantity"},
    {2, "07/06", -1, -1, "Saturday schedule: no meal, no benefit"},
    {2, "19/06", 3, 3, "holiday of the scale's own table"},
    {2, "02/06", 1, 1, "absence of a situation that does not reduce"},
    {3, "07/06", 2, 2, "scale changed after the Monday before the period: the new one"},
    {4, "13/06", 1, 1, "before the absence"},
    {4, "17/06", -1, -1, "absence without end that reduces"},
    {5, "07/06", -1, -1, "Saturday off"},
    {6, "13/06", -1, -1, "before the admission"},
    {6, "16/06", 1, 1, "admission day"},
    {7, "03/06", 1, 1, "fortnight, first week"},
    {7, "10/06", -1, -1, "fortnight, second week off"},
    {7, "17/06", 1, 1, "fortnight, first week again"},
};

}  // namespace teste_refeicao_beneficio

#define CASOS_CALCULO_REFEICAO_BENEFICIO(Fixture)                                                                 \
  TEST_F(Fixture, DayCasesOfBothScreens) {                                                                     \
    Refeicao();                                                                                                \
    Beneficio();                                                                                               \
    const auto refeicao = DiasRefeicao();                                                                      \
    const auto beneficio = DiasBeneficio();                                                                    \
    for (const TCasoDia& c : kCasosDia) {                                                                      \
      const auto r = refeicao.find({c.contrato, c.dia});                                                       \
      const auto b = beneficio.find({c.contrato, c.dia});                                                      \
      EXPECT_EQ(r == refeicao.end() ? -1 : r->second, c.refeicao) << c.contrato << " " << c.dia << ": " << c.o_que; \
      EXPECT_EQ(b == beneficio.end() ? -1 : b->second, c.beneficio) << c.contrato << " " << c.dia << ": " << c.o_que; \
    }                                                                                                          \
    /* type 2 costs nothing before its first value */                                                         \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDEDET WHERE CODIGOFUNCCONTR = 1 AND CODIGOTIPOREFEICAO = 2" \
                     " AND DATAREFEICAO = DATE '2025-06-13' AND VALORREFEICAO = 0"), 1);                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDEDET WHERE CODIGOFUNCCONTR = 1 AND CODIGOTIPOREFEICAO = 2" \
                     " AND DATAREFEICAO = DATE '2025-06-16' AND VALORREFEICAO = 10"), 1);                       \
    /* one header per contract; the open absence with a foreseen end is reported */                           \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM REFEICAOQTDE WHERE COMPETREFEICAO = DATE '2025-06-01'"), 7);         \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM BENEFICIOQTDE WHERE COMPET = DATE '2025-06-01'"), 7);                \
    EXPECT_EQ(Linhas("Afastado na competência sem Data do Término preenchida").size(), 1u);                   \
    EXPECT_EQ(Linhas("Concluído").size(), 1u);                                                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCVR"), 0);                                                        \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CLCBENEFICIO"), 0);                                                 \
  }
