#pragma once
// What the meal and benefit calculation screens share: the cursors of the
// day computation loaded for a run's work table, the convocation dates of
// the panel, the period checks and the employee's warnings.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "wagebase/shared-rules/nMoxDiasEscalaVale.h"

namespace pl {
class TnClientDataSet;
class TnDMDovodOroza;
}  // namespace pl

namespace staffdesk {

// The seven cursors of the day list of a run.
struct TCursoresDiasVale {
  std::unique_ptr<pl::TnClientDataSet> curAfastamento, curCfgEstabMox, curEscala, curFeriado, curFuncEscala,
      curFuncLocal, curHorario;

  // Loads them for the contracts of `tabela` (CLCVR, CLCBENEFICIO) of run
  // `id`: the period inicio..fim and, when faltasInicio > 0, the absence
  // window; `colunaDiminui` is the situation's column read with each absence.
  // `params` holds DataInicial and DataFinal for the stored queries.
  void Carregar(const std::string& tabela, std::int64_t id, pl::TDateTime inicio, pl::TDateTime fim,
                pl::TDateTime faltasInicio, pl::TDateTime faltasFim, const char* colunaDiminui,
                const pl::TParams& params);
  void Destruir();
  TCursoresDiasEscala Ponteiros() const;
};

// The selection's parts both screens share, over the contracts F: the union
// row in force at `fim` (FS) and, for the intermittent variant, the
// convocation's contracts (FCI) in `Juncoes`; the dismissal and admission
// conditions, the category (111 only, or every one but 111) and the
// company, contract and union filters in `Condicoes`.
struct TSelecaoContratosVale {
  std::string Juncoes, Condicoes;
};
TSelecaoContratosVale SelecaoContratosVale(pl::TDateTime inicio, pl::TDateTime fim, bool intermitente,
                                           int convocacao, const std::string& empresas, const std::string& funcs,
                                           const std::string& sindicatos);
// The establishment and organogram filters over the location T.
std::string FiltroLocalVale(const std::string& estabs, const std::string& organogramas);
// The run takes the intermittent variant: the convocation has a record for
// the companies item read as one code.
bool EhConvocacaoIntermitente(const std::string& empresas, int convocacao);

// A column of the current row of a cursor: integer (0 when empty), date (0).
int InteiroCampo(pl::TnClientDataSet& ds, const char* campo);
pl::TDateTime DataCampo(pl::TnClientDataSet& ds, const char* campo);

// "EXISTS (...)": the row of `alias` belongs to a contract of the run.
std::string FiltroContratosDaExecucao(const std::string& tabela, std::int64_t id, const std::string& alias);

// Leaving the convocation item: its dates go into DataInicial and DataFinal
// and the companies item is locked on the active company.
void PreencherDatasConvocacaoVale(pl::TnDMDovodOroza& tela, const char* aliasEmpresas);

// The eSocial period check of every company of the group and the list.
void ValidarPeriodoeSocialVale(int grupo, const std::string& empresas, pl::TDateTime compet);

// The four date checks of the voucher screens (`vale`: "do Vale Refeição").
void ValidarDatasVale(pl::TnDMDovodOroza& tela, const char* vale);

// The name of a company, "0001 - NAME", and the name of a contract's employee.
std::string NomeEmpresaVale(int empresa);
std::string EmpresaNomeVale(int empresa);
std::string NomeFuncionarioVale(int empresa, int contrato);

// The warnings of an employee at the end of its calculation.
void AvisarFuncionarioVale(pl::TnDMDovodOroza& tela, int empresa, int contrato, double total, bool avisoPrevTermino);

// The date of a date item (0 when empty or no date).
pl::TDateTime DataDoItem(pl::TnDMDovodOroza& tela, const char* alias);
int InteiroDoItem(pl::TnDMDovodOroza& tela, const char* alias, int padrao = 0);

}  // namespace staffdesk
