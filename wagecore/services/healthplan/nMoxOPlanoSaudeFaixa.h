#pragma once
// Age band of a health plan for one person (the employee or a dependant):
// the bands of the operators' plan types by price-list competence, the birth
// dates of the holders or of the dependants, and the four values of the band
// a person's age falls in.
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"

// Whom a band look-up is for.
enum TnTipoBuscaPlanoSaudeFaixa : int {
  tnbpsfFuncionario = 1,
  tnbpsfDependente = 2,
  tnbpsfProcessoConsulta = 3,
  tnbpsfRelatorio = 4,
  tnbpsfCalculo = 5,
};
// Which birth dates an instance loads.
enum TnOrigemLocalizacaoFaixaPlanoSaude : int { tnoFunc = 1, tnoDepend = 2 };

struct TMapPlanoSaudeFaixa : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoOutEmpEmp{this, "CodigoOutEmpEmp"},
      CodigoTipoPlanoSaude{this, "CodigoTipoPlanoSaude"}, Compet{this, "Compet"},
      IdadeInicio{this, "IdadeInicio"}, IdadeFim{this, "IdadeFim"}, ValorTitular{this, "ValorTitular"},
      ValorEmpTitular{this, "ValorEmpTitular"}, ValorDependente{this, "ValorDependente"},
      ValorEmpDependente{this, "ValorEmpDependente"}, TipoAlteracao{this, "TipoAlteracao"};
};
struct TMapDataNascDependete : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      CodigoDepend{this, "CodigoDepend"}, DataNasc{this, "DataNasc"}, DataAdm{this, "DataAdm"};
};
struct TMapDataNascFuncionario : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      CodigoFuncPessoa{this, "CodigoFuncPessoa"}, DataNasc{this, "DataNasc"}, DataAdm{this, "DataAdm"};
};

class TnMoxOPlanoSaudeFaixa {
 public:
  // Nothing loaded.
  TnMoxOPlanoSaudeFaixa();
  // Bands of the company selection (blank: "0"), and the holders for kind 1
  // or the dependants for kind 2.
  TnMoxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa tipoBusca, const std::string& empresas);
  // Bands of the companies up to the competence's latest price list, and the
  // birth dates of the origin for the employee selection.
  TnMoxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa tipoBusca, const std::string& empresas,
                        const std::string& funcionarios, pl::TDateTime compet,
                        TnOrigemLocalizacaoFaixaPlanoSaude origem);
  // Same, for one operator selection.
  TnMoxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa tipoBusca, const std::string& empresas,
                        const std::string& operadoras, const std::string& funcionarios, pl::TDateTime compet,
                        TnOrigemLocalizacaoFaixaPlanoSaude origem);
  virtual ~TnMoxOPlanoSaudeFaixa();

  // Sets the four values for the current properties; 0 when the plan type is
  // 0, the person has no birth-date row or the age is in no band.
  void LocalizarFaixaPlanoSaude();

  std::string CodigoDependente;
  std::string CodigoEmpresa;
  std::string CodigoFuncContr;
  std::string CodigoOutEmp;
  int CodigoTipoPlanoSaude = 0;
  pl::TDateTime Compet = 0;
  TnTipoBuscaPlanoSaudeFaixa TipoBuscaFaixaPlanoSaude = tnbpsfCalculo;
  double ValorFaixaDependente = 0;
  double ValorFaixaEmpDependente = 0;
  double ValorFaixaEmpTitular = 0;
  double ValorFaixaTitular = 0;

  pl::TnClientDataSet* CursorFaixas() const noexcept { return FCurFaixaPlanoSaude.get(); }

 private:
  void CarregarFaixas();
  void CarregarFuncionarios();
  void CarregarDependentes();
  void Carregar(TnOrigemLocalizacaoFaixaPlanoSaude origem);

  std::unique_ptr<pl::TnClientDataSet> FCurDataNascDependente;
  std::unique_ptr<pl::TnClientDataSet> FCurDataNascFuncContr;
  std::unique_ptr<pl::TnClientDataSet> FCurFaixaPlanoSaude;
  TMapDataNascDependete* FMapDataNascDependete = nullptr;
  TMapDataNascFuncionario* FMapDataNascFuncionario = nullptr;
  TMapPlanoSaudeFaixa* FMapPlanoSaudeFaixa = nullptr;
  pl::TDateTime FDataNascUsuarioPlano = 0;
  pl::TDateTime FDataAdmFuncionario = 0;
};
