// The labour allocation frame: composing allocations in memory.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nMoxFrmAlocacaoMaoObra.h"

namespace {

using pl::EncodeDate;
using staffdesk::TnMoxFrmAlocacaoMaoObra;

class AlocacaoFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r.Texto); });
    f_.CodigoEmpresa = 1;
    f_.DataInicial = EncodeDate(2025, 3, 1);
    f_.DataFinal = EncodeDate(2025, 12, 31);
    f_.CodigoOutEmp = 7;
    f_.CodigoMotivo = 5;
    // 1 and 2 admitted before the start; 3 after it; 4 allocated from 10/03/2025.
    f_.AdicionarFuncionario(1, 1, "Ana", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1));
    f_.AdicionarFuncionario(1, 2, "Bia", EncodeDate(2024, 1, 1), EncodeDate(2024, 6, 1));
    f_.AdicionarFuncionario(1, 3, "Caio", EncodeDate(2025, 3, 10), 0);
    f_.AdicionarFuncionario(1, 4, "Davi", EncodeDate(2024, 1, 1), EncodeDate(2025, 3, 10));
    f_.ConfigurarFuncAlocado();
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
  }
  bool Ir(int contrato) { return f_.MemTableEhFunc.Locate("CodigoFuncContr", contrato); }
  int Alocados() const { return f_.MemTableEhFuncAloc.RecordCount(); }
  int Alocacoes() const { return f_.MemTableEhAloc.RecordCount(); }

  TnMoxFrmAlocacaoMaoObra f_;
  std::vector<std::string> dialogos_;
};

TEST_F(AlocacaoFrame, AdmittedAfterTheStartIsAllocatedOnItsAdmission) {
  ASSERT_TRUE(Ir(3));
  EXPECT_EQ(f_.CorFuncionario(), "azul");
  f_.AlocarFuncionario();
  ASSERT_EQ(dialogos_.size(), 1u);
  EXPECT_EQ(dialogos_[0], "Funcionário será alocado na data de admissão");
  ASSERT_EQ(Alocacoes(), 1);
  f_.MemTableEhAloc.First();
  EXPECT_EQ(pl::DateOf(f_.MemTableEhAloc.FieldByName("DataInicial")->AsDateTime()), EncodeDate(2025, 3, 10));
  EXPECT_FALSE(Ir(3)) << "saiu da lista de disponíveis";
  EXPECT_TRUE(f_.DetalheAberto);
}

TEST_F(AlocacaoFrame, SameFiveValuesShareOneAllocation) {
  ASSERT_TRUE(Ir(1));
  f_.AlocarFuncionario();
  ASSERT_TRUE(Ir(2));
  f_.AlocarFuncionario();
  EXPECT_EQ(Alocacoes(), 1);
  EXPECT_EQ(Alocados(), 2);
  EXPECT_TRUE(dialogos_.empty());
  // Another reason: a second allocation.
  f_.AdicionarFuncionario(1, 9, "Eva", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1));
  f_.CodigoMotivo = 6;
  ASSERT_TRUE(Ir(9));
  f_.AlocarFuncionario();
  EXPECT_EQ(Alocacoes(), 2);
  // Removing the last employee of an allocation removes it.
  ASSERT_TRUE(f_.MemTableEhFuncAloc.Locate("CodigoFuncContr", 9));
  f_.RemoverFuncionario();
  EXPECT_EQ(Alocacoes(), 1);
  EXPECT_TRUE(Ir(9));
  EXPECT_EQ(f_.MemTableEhFunc.FieldByName("Estado")->AsInteger(), 0);
}

TEST_F(AlocacaoFrame, RefusalsOfOneEmployee) {
  ASSERT_TRUE(Ir(4));
  EXPECT_EQ(f_.CorFuncionario(), "marrom");
  try {
    f_.AlocarFuncionario();
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Funcionário possui alocação com data maior ou igual a data informada.");
  }
  // The same employee put back and asked again at the same date.
  ASSERT_TRUE(Ir(1));
  f_.AlocarFuncionario();
  f_.AdicionarFuncionario(1, 1, "Ana", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1));
  f_.ConfigurarFuncAlocado();
  ASSERT_TRUE(Ir(1));
  EXPECT_EQ(f_.MemTableEhFunc.FieldByName("Estado")->AsInteger(), 1);
  EXPECT_EQ(f_.CorFuncionario(), "vermelho");
  try {
    f_.AlocarFuncionario();
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Funcionário já está alocado na data informada.");
  }
}

TEST_F(AlocacaoFrame, AllocateAllLeavesTheConflictsAndTheLateAdmissions) {
  f_.AlocarTodos();
  EXPECT_EQ(Alocacoes(), 1);
  EXPECT_EQ(Alocados(), 2);
  EXPECT_TRUE(Ir(3)) << "admitido depois do início fica";
  EXPECT_TRUE(Ir(4)) << "alocação posterior fica";
  EXPECT_TRUE(dialogos_.empty());
  // Removing the allocation asks and puts everyone back.
  pl::TnRespostasDialogo::Instancia().Adicionar("Deseja realmente excluir esta locação?", "Não");
  f_.RemoverAlocacao();
  EXPECT_EQ(Alocacoes(), 1);
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Deseja realmente excluir esta locação?", "Sim");
  f_.RemoverAlocacao();
  EXPECT_EQ(Alocacoes(), 0);
  EXPECT_EQ(Alocados(), 0);
  EXPECT_EQ(f_.MemTableEhFunc.RecordCount(), 4);
}

TEST_F(AlocacaoFrame, SelectingAnAllocationHandsItsValues) {
  ASSERT_TRUE(Ir(1));
  f_.AlocarFuncionario();
  int chamadas = 0;
  f_.OnSetAlocacao = [&] { ++chamadas; };
  f_.SelecionarAlocacao();
  EXPECT_EQ(chamadas, 1);
  EXPECT_FALSE(f_.DetalheAberto) << "alterna o painel de detalhe";
}

}  // namespace
