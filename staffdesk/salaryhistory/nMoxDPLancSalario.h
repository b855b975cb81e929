#pragma once
// Salary history entry for many contracts: the contracts of the active
// company with the salary in force at an entry date, edited in a grid and
// saved as new FUNCSALARIO rows; and the next-sequence lists of the salary
// rows that every screen adding salary rows uses.
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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
  // Only the dates from `desde` on (the others are not in the list), for a
  // run that writes at that date or later.
  static std::unique_ptr<pl::TnClientDataSet> ListaProximaSeq(std::string_view empresas, std::string_view contratos,
                                                              pl::TDateTime desde);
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
  void GravarLinha();
  // Writes the rows and error lines waiting, in the order of the walk: the
  // rows in one bulk; when the bulk fails, row by row up to the failing one,
  // whose error ends the walk (the rows before it stay; what came after it is
  // dropped).
  void Descarregar();
  void Adiar(int tipo, std::string mensagem);
  // What the saving walk reads of every contract of the company, read once.
  void LerDadosGravacao();
  // TIPOALTERACAO and DESCRMOTIVO of a reason, read once per load.
  const std::pair<int, std::string>& Motivo(int codigo);

  struct TnSalarioLido {
    pl::TDateTime Data = 0;
    double Valor = 0;
    int Tipo = 0;
  };
  std::map<int, TnSalarioLido> ultimo_;     // newest salary row of each contract
  std::map<int, TnSalarioLido> anterior_;   // salary in force the day before the entry date
  std::map<int, double> cargaMensal_;       // monthly minutes of the schedule at the entry date
  std::set<std::pair<int, int>> existentes_;                         // (contract, reason) at the entry date
  std::set<std::tuple<int, int, pl::TDateTime>> existentesEfeito_;   // with their effect date
  std::map<int, int> proximaSeq_;                                    // next SEQ at the entry date
  std::set<std::pair<int, pl::TDateTime>> comAulas_;                 // class-type rows present at a date
  std::set<int> professores_;
  std::map<int, std::pair<int, std::string>> motivos_;
  // Rows to insert (Valores) and error lines (Valores empty) of the walk not yet written.
  struct TnPendente {
    std::vector<pl::Variant> Valores;
    int Tipo = 0;
    std::string Mensagem;
  };
  std::vector<TnPendente> pendentes_;
  std::size_t linhasPendentes_ = 0;
  std::size_t linhasGravadas_ = 0;  // salary rows the recording wrote

  static const pl::ParamItemDef Form[];
  pl::TnClientDataSet salarios_{"SALARIOS"};
  pl::TDateTime dataOpcao_ = 0;
  int empresa_ = 0;
};

}  // namespace staffdesk
