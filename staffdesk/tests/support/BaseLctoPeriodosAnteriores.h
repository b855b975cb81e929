#pragma once
// Postings into previous periods over a database, run unchanged on Firebird
// and on PostgreSQL. Fixture: companies 1 and 2 with monthly periods of
// January (1) and March (2) 2025 only; company 1 calculates absences and
// teachers and pays the month in advance, company 2 does neither.
// Company 1: contract 1 "Ana" (establishment 1), 2 "Bruno" (a teacher,
// establishment 1), 3 "Carla" (establishment 2); company 2: contract 1.
// Results of January: contract 1 event 100 (variable too) and 5001 (a
// closing event), contract 2 event 100 with class types 1 (600) and 2
// (400); March: contract 1 event 100.
// Absences of company 1: contract 1 situation 1 from 20/12/2024 to
// 10/01/2025, situation 2 and 7 in February, situation 9 twice on
// 03/03/2025 (SEQ 1 and 2); contract 3 situation 9 from 05/02/2025 without
// end.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"

namespace teste {

class BaseLctoPeriodosAnteriores : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    Sim();
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')");
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, CALCULOFALTAS, UTILCALCPROF, PGTOFOLHAMENSALADTO) VALUES (1, 1, 1, 1)");
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, CALCULOFALTAS, UTILCALCPROF, PGTOFOLHAMENSALADTO) VALUES (2, 0, 0, 1)");
    // Situation 8 is registered for the cases where the database itself refuses it.
    for (int s : {1, 2, 7, 8, 9})
      Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (" + std::to_string(s) + ", 'Sit')");
    // The events the postings use (the recording refuses one the catalogue lacks).
    for (int ev : {100, 150, 160, 200, 300, 5001})
      Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (" + std::to_string(ev) + ", 'Evento')");
    for (int t : {1, 2})
      Sql("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (" + std::to_string(t) + ", 'Aula')");
    struct C {
      int emp, contr, forma, estab;
      const char* nome;
    } contratos[] = {{1, 1, 1, 1, "Ana"}, {1, 2, 2, 1, "Bruno"}, {1, 3, 1, 2, "Carla"}, {2, 1, 1, 1, "Davi"}};
    int pessoa = 0;
    for (const C& c : contratos) {
      const std::string e = std::to_string(c.emp), f = std::to_string(c.contr), p = std::to_string(++pessoa);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + p + ", '" + c.nome +
          "', '0000000000" + p + "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "FORMACALCULO) VALUES (" + e + ", " + f + ", " + p + ", 1, DATE '2020-01-01', " + std::to_string(c.forma) + ")");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (" + e +
          ", " + f + ", DATE '2020-01-01', " + std::to_string(c.estab) + ", '01')");
    }
    for (int emp : {1, 2})
      for (int per : {1, 2})
        Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO) VALUES (" +
            std::to_string(emp) + ", " + std::to_string(per) + ", 1, DATE '2025-0" + std::to_string(per * 2 - 1) +
            "-01', DATE '2025-0" + std::to_string(per * 2 - 1) + "-28')");
    for (auto [contr, per] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}})
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR) VALUES (1, " +
          std::to_string(per) + ", " + std::to_string(contr) + ")");
    Resultado(1, 1, 100, 10, 1000);
    Resultado(1, 1, 5001, 0, 50);
    Resultado(1, 2, 100, 20, 1000);
    Resultado(2, 1, 100, 5, 500);
    Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, "
        "SEQ, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 2, 1, 100, 1, 1, 0, 12, 600)");
    Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, "
        "SEQ, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 2, 1, 100, 2, 2, 0, 8, 400)");
    Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, REFEREVENTO, "
        "VALOREVENTO, ORIGEMDADO) VALUES (1, 1, 1, 100, 1, 10, 1000, 3)");
    Afastamento(1, "2024-12-20", 1, 1, "2025-01-10");
    Afastamento(1, "2025-02-03", 1, 2, "2025-02-04");
    Afastamento(1, "2025-02-10", 1, 7, "2025-02-12");
    Afastamento(1, "2025-03-03", 1, 9, "2025-03-03");
    Afastamento(1, "2025-03-03", 2, 9, "2025-03-04");
    Afastamento(3, "2025-02-05", 1, 9, nullptr);
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    for (const auto& p : arquivos_) std::remove(p.c_str());
  }

  // The delete question answered "Sim" (or "Não").
  static void Sim(bool sim = true) {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().Adicionar("Confirma a exclusão*", sim ? "Sim" : "Não");
  }
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static int Contar(const std::string& tabela, const std::string& cond = "1=1") {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond)->Fields(0)->AsInteger();
  }
  static pl::Variant Campo(const std::string& tabela, const std::string& campos, const std::string& cond) {
    return pl::TnDMSQLDataSet().PegarValorCampo(tabela, campos, cond);
  }
  static double Valor(const std::string& tabela, const std::string& cond) {
    pl::Variant v = Campo(tabela, "VALOREVENTO", cond);
    return v.IsNull() || v.IsClear() ? -1 : v.AsFloat();
  }
  static void Resultado(int contr, int per, int ev, double refer, double valor) {
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, " + std::to_string(contr) + ", " + std::to_string(per) + ", " +
        std::to_string(ev) + ", 0, " + std::to_string(refer) + ", " + std::to_string(valor) + ")");
  }
  static void Afastamento(int contr, const char* inicio, int seq, int sit, const char* fim) {
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, PERDEDSR, "
        "PERDEFERIAS) VALUES (1, " + std::to_string(contr) + ", DATE '" + inicio + "', " + std::to_string(seq) + ", " +
        std::to_string(sit) + ", " + (fim ? "DATE '" + std::string(fim) + "'" : std::string("NULL")) + ", '0', '0')");
  }
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return Arvore(r).find(texto) != std::string::npos || r.Mensagem.find(texto) != std::string::npos;
  }
  // A CSV file in the test's scratch folder.
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const std::string p = ::testing::TempDir() + nome;
    FILE* f = std::fopen(p.c_str(), "wb");
    std::fputs(conteudo.c_str(), f);
    std::fclose(f);
    arquivos_.push_back(p);
    return p;
  }
  static pl::TDateTime D(int a, int m, int d) { return pl::EncodeDate(a, m, d); }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> arquivos_;  // removed in TearDown
};

}  // namespace teste
