#pragma once
// The frame where labour allocations are composed before they are saved:
// the employees available, the allocations (one per start date, end date,
// other company, cost centre and reason) and the employees of each; only
// in-memory tables, nothing written to the database.
#include <functional>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class TnMoxFrmAlocacaoMaoObra {
 public:
  TnMoxFrmAlocacaoMaoObra();

  // The allocation being composed (set by the screen).
  int CodigoEmpresa = 0;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  int CodigoOutEmp = 0;
  double CodigoCentroCusto = 0;
  int CodigoMotivo = 0;
  std::string NomeOutEmp, NomeCentroCusto, DescrMotivo;
  int CodigoEstab = 0;
  std::string NomeEstab, ClassifOrgan, DescrOrgan;
  // Selecting an allocation hands its values to the screen.
  std::function<void()> OnSetAlocacao;

  // Available employees, allocations, allocated employees.
  pl::TnClientDataSet MemTableEhFunc{"MemTableEhFunc"};
  pl::TnClientDataSet MemTableEhAloc{"MemTableEhAloc"};
  pl::TnClientDataSet MemTableEhFuncAloc{"MemTableEhFuncAloc"};
  // The allocation grid's detail panel is open.
  bool DetalheAberto = false;

  // An available employee (UltimaTransf 0: none).
  void AdicionarFuncionario(int empresa, int contrato, const std::string& nome, pl::TDateTime dataAdm,
                            pl::TDateTime ultimaTransf);
  // Estado of every available employee: 1 when it is already allocated at
  // the date it would be allocated.
  void ConfigurarFuncAlocado();
  // The date the current available employee would be allocated at.
  pl::TDateTime DataAlocacao() const;

  // The current available employee into the allocation of the frame's values.
  void AlocarFuncionario();
  // Every free employee into the allocation of the frame's start date.
  void AlocarTodos();
  // The current allocated employee back to the available list.
  void RemoverFuncionario();
  // The current allocation with all its employees (after the question).
  void RemoverAlocacao();
  // The current allocation's values to the screen.
  void SelecionarAlocacao();
  // Allocations without employees go.
  void RemoverAlocacoesVazias();
  // Positions MemTableEhAloc on the allocation of the current allocated employee.
  bool LocalizarAlocacaoDoFuncionario();

  // The legend of the employee grid's colours: "vermelho", "marrom", "azul", "".
  std::string CorFuncionario() const;

 private:
  bool LocalizarAlocacao(pl::TDateTime inicio);
  void NovaAlocacao(pl::TDateTime inicio);
  void MoverParaAlocacao(pl::TDateTime inicio);
  void DevolverFuncionario();
  bool AlocacaoTemFuncionarios();
};

}  // namespace staffdesk
