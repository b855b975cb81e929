#pragma once
// The queries of the Verde Amarelo admission checks. Values given as
// arguments are written into the text as SQL literals; named parameters
// (:PCPFFUNC, :PDATAADM, ...) are bound by the caller.
#include <string>

class TSQLVerdeAmarelo {
 public:
  // The person's contracts in the company whose contract type is not of
  // category 111 (no filter on the termination). Binds :PCPFFUNC.
  static std::string GetSQLSelectContratosAtivos(int _ACodigoEmpresa);
  // The person's contracts not terminated before :PDATAADM, born between
  // :PDATANASCOLD and :PDATANASCNEW, with the company name. Binds :PCPFFUNC.
  static std::string GetSQLSelectFuncPessoa();
  // The person's experience contracts (type category 101) not terminated
  // before :PDATAADM. Binds :PCPFFUNC.
  static std::string GetSQLSelectFuncPessoaEmExperiencia();
  // The person's last terminated contract in the company, of a first-job
  // exception category or an experience contract ended as such.
  static std::string GetSQLSelectContratoTipoVerdeAmarelo(int _ACodigoEmpresa, const std::string& _ACPFFunc);
  static std::string GetSQLSelectContratoTipoVerdeAmareloSemRescisao(int _ACodigoEmpresa,
                                                                     const std::string& _ACPFFunc);
  // Contracts of categories other than employees'.
  static std::string GetSQLSelectNaoEmpregados(const std::string& _ACPFFunc);
  // Experience and first-job exception contracts ended by a migration.
  static std::string GetSQLSelectContratoMigrado(const std::string& _ACPFFunc);
  // Contracts that may disqualify a new Verde Amarelo one (-1: no contract
  // to leave out).
  static std::string GetSQLSelecatCPFValidoParaCategoria(const std::string& _ACPFFunc, int _ACodigoFuncContrato);
  // Contracts that count as an earlier job.
  static std::string GetSQLSelectPrimeiroEmprego(const std::string& _ACPFFunc, int _ACodigoFuncContrato);
};
