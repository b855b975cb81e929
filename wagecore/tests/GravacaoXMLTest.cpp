// Simulation results written to the events and averages files, read back
// through the client dataset.
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoXML.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Gives each test an empty folder of its own and a helper that fills a container with calculated
// events. The tests write through the recording functions and then load the files again to check
// what was stored.
class GravacaoXML : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::filesystem::temp_directory_path() /
             ("gravxml-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder name can repeat between runs. The writers add to a file that already exists, so
    // rows left by an interrupted run would upset the record counts.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  void TearDown() override { std::filesystem::remove_all(pasta_); }
  // Appends one event marked for recording, with a base of twice the value; the container owns it.
  // The order of the calls matters where a test later picks an event by index or with back().
  void Evento(TCalculoContainer& c, int codigo, double valor, const char* estrut = "", int tipo = 1) {
    auto ev = std::make_unique<TDadosEvento>(codigo);
    ev->Base = valor * 2;
    ev->Referencia = 30;
    ev->Valor = valor;
    ev->Gravar = ev->GravarEvento = true;
    ev->CodigoEstrut = estrut;
    ev->TipoEvento = tipo;
    c.FEventoCalculado.push_back(std::move(ev));
  }
  std::filesystem::path pasta_;
};

TEST_F(GravacaoXML, EventosDeDoisEmpregadosNoMesmoArquivo) {
  const std::string arquivo = (pasta_ / "CalcEvento.xml").string();
  TCalculoContainer c;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FCodigoPerCalc = 3;
  Evento(c, 10, 1000.123456);
  // These four codes must stay out of the file while 11999, just below 12000, goes in. With the
  // event switched off below, the first employee leaves two rows: codes 10 and 11999.
  for (int codigo : {5041, 5042, 5043, 12000}) Evento(c, codigo, 50);
  Evento(c, 11999, 5);
  Evento(c, 20, 70);
  c.FEventoCalculado.back()->GravarEvento = false;  // the register does not record it
  GravarCalculoXML(c, arquivo);
  // Writing also changes the container: the flag of an event that was left out is cleared, so the
  // caller's events are not the same afterwards.
  EXPECT_FALSE(c.FEventoCalculado[1]->Gravar);  // 5041

  TCalculoContainer outro;
  outro.FCodigoEmpresa = 1;
  outro.FCodigoFuncContr = 8;
  outro.FCodigoPerCalc = 3;
  Evento(outro, 10, 500);
  // A second call on the same path must add to the file, not replace it: two rows of employee 7
  // plus one of employee 8 give the three expected below.
  GravarCalculoXML(outro, arquivo);

  pl::TnClientDataSet ds;
  ds.LoadFromFile(arquivo);
  ASSERT_EQ(ds.FieldCount(), 7);
  ASSERT_EQ(ds.RecordCount(), 3);
  EXPECT_EQ(ds.FieldByName("CodigoEvento")->DataType(), pl::ftInteger);
  EXPECT_EQ(ds.FieldByName("ValorEvento")->DataType(), pl::ftFloat);
  // The rows are read by position, so the order of writing is checked too: events in list order,
  // the earlier employee first.
  ds.First();
  EXPECT_EQ(ds.FieldByName("CodigoFuncContr")->AsInteger(), 7);
  EXPECT_EQ(ds.FieldByName("CodigoPerCalculo")->AsInteger(), 3);
  EXPECT_EQ(ds.FieldByName("CodigoEvento")->AsInteger(), 10);
  EXPECT_DOUBLE_EQ(ds.FieldByName("ValorEvento")->AsFloat(), 1000.123456);  // unrounded
  EXPECT_DOUBLE_EQ(ds.FieldByName("BaseEvento")->AsFloat(), 2000.246912);
  EXPECT_DOUBLE_EQ(ds.FieldByName("ReferEvento")->AsFloat(), 30);
  ds.Next();
  EXPECT_EQ(ds.FieldByName("CodigoEvento")->AsInteger(), 11999);
  ds.Next();
  EXPECT_EQ(ds.FieldByName("CodigoFuncContr")->AsInteger(), 8);
}

TEST_F(GravacaoXML, MediasDo13SomamNaLinhaDoContrato) {
  const std::string arquivo = (pasta_ / "CalcProv13.xml").string();
  TCalculoContainer c;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  Evento(c, 100, 100, "04.02.08");
  Evento(c, 101, 50, "04.02.09.01");
  Evento(c, 102, 30, "04.02.07");
  Evento(c, 103, 20, "04.02.0701");  // prefix only
  Evento(c, 104, 999, "04.02.06");
  Evento(c, 105, 999, "04.02.08", 0);  // kind that does not enter
  // Structures under 04.02.08 and 04.02.09 add up to 100 + 50 = 150 for MediaHoraExtra, those
  // under 04.02.07 to 30 + 20 = 50 for MediaValorVar. The second call doubles both, hence 300 and
  // 100 in a single row.
  GravarProvisaoXML(c, arquivo);
  GravarProvisaoXML(c, arquivo);  // the same employee again: added onto its row

  pl::TnClientDataSet ds;
  ds.LoadFromFile(arquivo);
  ASSERT_EQ(ds.FieldCount(), 4);
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("CodigoFuncContr")->AsInteger(), 7);
  EXPECT_DOUBLE_EQ(ds.FieldByName("MediaHoraExtra")->AsFloat(), 300);
  EXPECT_DOUBLE_EQ(ds.FieldByName("MediaValorVar")->AsFloat(), 100);
}

TEST_F(GravacaoXML, FalhaAoSalvarNomeiaAPasta) {
  TCalculoContainer c;
  // a folder that cannot be created: its path is a file
  const std::string semPasta = (pasta_ / "nao-existe").string();
  // The temporary stream closes at the end of this statement, so the plain file is already in
  // place when the writer needs a folder of that name.
  std::ofstream(semPasta) << "arquivo";
  try {
    GravarCalculoXML(c, semPasta + "/CalcEvento.xml");
    FAIL();
  } catch (const pl::Exception& e) {
    // The message ends with the folder and its slash, without the file name. The container has no
    // events, so the failure is reported even when there is nothing to write.
    EXPECT_EQ(std::string(e.what()),
              "Erro ao tentar salvar o Calculo de Evento no formato XML, no caminho " + semPasta + "/");
  }
  try {
    GravarProvisaoXML(c, semPasta + "/CalcProv13.xml");
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro ao tentar salvar a provisão das Médias do 13° no formato XML, no caminho " + semPasta + "/");
  }
}

// An XML simulation writes the employee's events to the calculation file,
// or, while provisions are calculated, his averages to the provision file,
// in the run's XML folder.
TEST_F(GravacaoXML, SimulacaoXMLDaExecucaoEscolheOArquivo) {
  // The configuration is shared by the whole process: the folder has to be set before
  // ConfigurarPathXML, and the values are cleared after the last write so that later tests do not
  // inherit them.
  pl::nConfig().SetValor("PastaXMLCalculo", pasta_.string());
  TmoxOCalculo calc;
  calc.ConfigurarPathXML();
  TCalculoContainer& c = calc.Container();
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FCodigoPerCalc = 3;
  Evento(c, 100, 80, "04.02.08");
  Evento(c, 102, 30, "04.02.07");
  calc.GravarXMLSimulado();
  // The same two events now go through the averages instead: 04.02.08 gives 80 and 04.02.07 gives
  // 30, in one row of the other file.
  c.FCalculandoProvisao = true;
  calc.GravarXMLSimulado();
  pl::nConfig().LimparValores();

  pl::TnClientDataSet eventos;
  eventos.LoadFromFile((pasta_ / "CalcEvento.xml").string());
  EXPECT_EQ(eventos.RecordCount(), 2);  // not written again by the provision
  pl::TnClientDataSet provisao;
  provisao.LoadFromFile((pasta_ / "CalcProv13.xml").string());
  ASSERT_EQ(provisao.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(provisao.FieldByName("MediaHoraExtra")->AsFloat(), 80);
  EXPECT_DOUBLE_EQ(provisao.FieldByName("MediaValorVar")->AsFloat(), 30);
}

TEST(ChecarEstrutura, PrefixosSeparadosPorPontoEVirgula) {
  // Matching is by the start of the text against each item of the list. An empty list matches
  // nothing, and a leading semicolon does not hide the item after it.
  EXPECT_TRUE(ChecarEstrutura("04.02.09.01", "04.02.08;04.02.09"));
  EXPECT_FALSE(ChecarEstrutura("04.02.1", "04.02.08;04.02.09"));
  EXPECT_FALSE(ChecarEstrutura("04.02.07", ""));
  EXPECT_TRUE(ChecarEstrutura("04.02.07", ";04.02.07"));
}

}  // namespace
