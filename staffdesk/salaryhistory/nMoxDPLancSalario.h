#pragma once
// Salary history entry for many contracts: the contracts of the active
// company with the salary in force at an entry date, edited in a grid and
// saved as new FUNCSALARIO rows; and the next-sequence lists of the salary
// rows that every screen adding salary rows uses.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

// Next free SEQ of the salary rows (and of the teachers' class-type rows).
class TnUtilSalario {
 public:
  // CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQUENCIAL (MAX(SEQ) + 1),
  // indexed on the first three. The companies selection must not be empty.
  static std::unique_ptr<pl::TnClientDataSet> ListaProximaSeq(std::string_view empresas, std::string_view contratos);
  // The same over FUNCSALARIOPROF, per class type as well.
  static std::unique_ptr<pl::TnClientDataSet> ListaProximaSeqProf(std::string_view empresas,
                                                                  std::string_view contratos);
};

// The class-type rows (FUNCSALARIOPROF) of a teacher's salary row at a date
// and sequence, when the salary row exists: one per class type of the
// contract in force at the date, valued as that class type's latest earlier
// row (0 when none). Nothing for a contract without class types.
void ImportarFuncSalarioProf(int empresa, int contrato, pl::TDateTime data, int seq);

// Reason kinds (MOTIVO.TIPOALTERACAO) whose salary rows carry an effect date.
bool MotivoExigeDataEfeito(int tipoAlteracao);

class TnMoxDPLancSalario : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;

  pl::TnClientDataSet& Salarios() { return salarios_; }

 private:
  void CarregarGrade();
  void AposEditar(pl::TField& campo);
  // Outside the cloud build: the questions and the effect-date checks of a
  // row; false when the clerk declined.
  bool ConfirmarLinha(int contrato);
  double SalarioAnteriorConvertido(int contrato, int tipoNovo);
  void GravarLinha(pl::TnClientDataSet& lista);

  static const pl::ParamItemDef Form[];
  pl::TnClientDataSet salarios_{"SALARIOS"};
  std::unique_ptr<pl::TnClientDataSet> escala_;
  pl::TDateTime dataOpcao_ = 0;
  int empresa_ = 0;
};

}  // namespace staffdesk
