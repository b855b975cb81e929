/*
 * Gives each statement a struct of typed fields and declares the one class that owns the loaded
 * client datasets. Executar fills the datasets; the processors then fetch the loader through
 * nMoxConsultaCustoIndFolha() and walk, search and re-index those same objects. Cursor positions
 * and index settings are thus shared state, and the current row of FcdsEmpresa decides which
 * company a processor works on. The load has to come before the processors, which dereference most
 * of the dataset pointers without testing them, and the release after them.
 */
#pragma once
// The loader of the cost and indicator statements: everything the processor
// chain reads, loaded once for all companies and the whole period into
// in-memory datasets, with typed field maps over them.
#include <memory>

#include "platform/data/ClientDataSet.h"
#include "staffdesk/payslipcost/costindicators/nmoxConsultaCustoIndTipos.h"

namespace pl {
class TnFraProgresso;
}

// Declares a member and passes its own spelling as the field name, so CUSTOIND_CAMPO(Seq) becomes
// pl::MapField Seq{this, "Seq"}. Renaming a member therefore also changes the name handed to the
// map.
#define CUSTOIND_CAMPO(n) pl::MapField n{this, #n}
struct tnMapEmpresa : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(NomeEmpresa); CUSTOIND_CAMPO(InscrFederal);
};
struct TnMapEstab : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(NomeEstab); CUSTOIND_CAMPO(InscrFederal);
};
struct TnMapClassifOrgan : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan); CUSTOIND_CAMPO(DescrOrgan);
};
struct TnMapLocalContabil : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan);
  CUSTOIND_CAMPO(CodigoLocalCTB); CUSTOIND_CAMPO(DescrLocalCTB);
};
// The first five columns are the place key in the order the processors use: company,
// establishment, organogram, accounting place, cost centre. The unit maps above hold a leading
// part of it.
struct TnMapCentroCusto : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan);
  CUSTOIND_CAMPO(CodigoLocalCTB); CUSTOIND_CAMPO(CodigoCentroCusto); CUSTOIND_CAMPO(DescrCentroCusto);
};
struct TnMapGrupoTipoContrato : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan);
  CUSTOIND_CAMPO(CodigoLocalCTB); CUSTOIND_CAMPO(CodigoCentroCusto); CUSTOIND_CAMPO(CodigoGrupoTipoContr);
  CUSTOIND_CAMPO(CodigoTipoContr); CUSTOIND_CAMPO(Descricao);
};
struct TnMapFuncionario : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan);
  CUSTOIND_CAMPO(CodigoLocalCTB); CUSTOIND_CAMPO(CodigoCentroCusto); CUSTOIND_CAMPO(CodigoGrupoTipoContr);
  CUSTOIND_CAMPO(CodigoFuncContr); CUSTOIND_CAMPO(NomeFunc);
};
// TipoImpressao 2 makes a line summed per unit at level 6, and 1 a line totalled at level 5.
// Tiporetorno picks what is read from the events: 1 the value, 2 the reference, 3 or 4 a head
// count.
struct tnMapLayout : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoCFGLayoutCustoInd); CUSTOIND_CAMPO(Descricao); CUSTOIND_CAMPO(DescricaoLayout);
  CUSTOIND_CAMPO(ClassifNivel); CUSTOIND_CAMPO(TipoImpressao); CUSTOIND_CAMPO(CodigoGrupoTipoContr);
  CUSTOIND_CAMPO(Formula); CUSTOIND_CAMPO(Natureza); CUSTOIND_CAMPO(Tiporetorno); CUSTOIND_CAMPO(Imprimir);
  CUSTOIND_CAMPO(Imprimirdetalhe);
};
// Tipo selects the source dataset, Tipoacao 2 turns the amount negative, and Tipoprevidsocial (0
// to 14) selects the social security amount of a line with Tipo 7.
struct tnMapLayoutDet : pl::TFieldMap {
  CUSTOIND_CAMPO(Codigocfglayoutcustoind); CUSTOIND_CAMPO(Codigolayoutcustoindfolha); CUSTOIND_CAMPO(ClassifNivel);
  CUSTOIND_CAMPO(Seq); CUSTOIND_CAMPO(Tipo); CUSTOIND_CAMPO(Codigoevento); CUSTOIND_CAMPO(Codigoservico);
  CUSTOIND_CAMPO(Tipoprevidsocial); CUSTOIND_CAMPO(Descricaocompl); CUSTOIND_CAMPO(Tipoacao);
};
struct TnMapCalculoEvento : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(Compet); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan);
  CUSTOIND_CAMPO(CodigoLocalCTB); CUSTOIND_CAMPO(CodigoCentroCusto); CUSTOIND_CAMPO(CodigoGrupoTipoContr);
  CUSTOIND_CAMPO(CodigoFuncContr); CUSTOIND_CAMPO(CodigoEvento); CUSTOIND_CAMPO(DescrEvento);
  CUSTOIND_CAMPO(BaseEvento); CUSTOIND_CAMPO(ReferEvento); CUSTOIND_CAMPO(ValorEvento); CUSTOIND_CAMPO(QuantRateio);
};
struct TnMapImpostoCalculo : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(Compet); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan);
  CUSTOIND_CAMPO(CodigoLocalCTB); CUSTOIND_CAMPO(CodigoCentroCusto); CUSTOIND_CAMPO(CodigoGrupoTipoContr);
  CUSTOIND_CAMPO(CodigoTipoContr); CUSTOIND_CAMPO(CodigoFuncContr); CUSTOIND_CAMPO(ValorCustoTotal);
  CUSTOIND_CAMPO(INSSParteEmp); CUSTOIND_CAMPO(INSSEntFinanc); CUSTOIND_CAMPO(INSSParteSAT); CUSTOIND_CAMPO(AcresSAT);
  CUSTOIND_CAMPO(AcresFAP); CUSTOIND_CAMPO(INSSParteTerc); CUSTOIND_CAMPO(INSSDirAuton);
  CUSTOIND_CAMPO(INSSSalEducacao); CUSTOIND_CAMPO(SalFamilia); CUSTOIND_CAMPO(Deducao);
  CUSTOIND_CAMPO(IsencaoFilantropica); CUSTOIND_CAMPO(IsencaoConvenios); CUSTOIND_CAMPO(ValorPisNorm);
  CUSTOIND_CAMPO(ValorPis13);
};
struct TnMapProvisaoDecTerc : pl::TFieldMap {
  CUSTOIND_CAMPO(CodigoEmpresa); CUSTOIND_CAMPO(Compet); CUSTOIND_CAMPO(CodigoEstab); CUSTOIND_CAMPO(ClassifOrgan);
  CUSTOIND_CAMPO(CodigoLocalCTB); CUSTOIND_CAMPO(CodigoCentroCusto); CUSTOIND_CAMPO(CodigoGrupoTipoContr);
  CUSTOIND_CAMPO(CodigoFuncContr); CUSTOIND_CAMPO(Mes); CUSTOIND_CAMPO(INSS); CUSTOIND_CAMPO(FGTS);
  CUSTOIND_CAMPO(PIS); CUSTOIND_CAMPO(PagoINSS); CUSTOIND_CAMPO(DiferPgto);
};
// Pago and FeriasPagasUmTerco are compared with zero to decide how DiferPgto is shared between
// lines of kind 4 and kind 5.
struct TnMapProvisaoFerias : TnMapProvisaoDecTerc {
  CUSTOIND_CAMPO(Pago); CUSTOIND_CAMPO(FeriasPagasUmTerco);
};
#undef CUSTOIND_CAMPO

// The maps of the last load (valid while the loader's datasets exist); in a
// namespace of their own, other units of the suite have globals of these names.
namespace custoind {
extern tnMapEmpresa* MapEmpresa;
extern TnMapEstab* MapEstab;
extern TnMapClassifOrgan* MapClassifOrgan;
extern TnMapLocalContabil* MapLocalContabil;
extern TnMapCentroCusto* MapCentroCusto;
extern TnMapGrupoTipoContrato* MapGrupoTipoContrato;
extern TnMapFuncionario* MapFuncionario;
extern tnMapLayout* MapLayout;
extern tnMapLayoutDet* MapLayoutDet;
extern TnMapCalculoEvento* MapCalculoEvento;
extern TnMapImpostoCalculo* MapImpostoCalculo;
extern TnMapProvisaoDecTerc* MapProvisaoDecTerc;
extern TnMapProvisaoFerias* MapProvisaoFerias;
}  // namespace custoind

class TnmoxOConsultaCustoIndFolha {
 public:
  TnParametroConfig FParams;
  // Not owned, and null until somebody sets it.
  pl::TnFraProgresso* FProgresso = nullptr;

  // Null until loaded. The processors keep plain references and field pointers into these datasets
  // while they run, so none may be released or replaced in the middle of a run.
  std::unique_ptr<pl::TnClientDataSet> FcdsEmpresa, FcdsEstab, FcdsClassifOrgan, FcdsLocalContabil, FcdsCentroCusto,
      FcdsGrupoTipoContrato, FCdsLayout, FCdsLayoutDet, FcdsLayoutCloneClassifNivel, FcdsCalculoEvento,
      FcdsFuncionario, FcdsImpostoCalculo, FcdsprovisaoDecTer, FcdsprovisaoFerias;

  // Loads every dataset in one read-only transaction (committed also when a
  // load fails; the error goes on to the caller).
  void Executar();
  // Releases the datasets (and so the maps).
  void CursorConsultaCustoIndFolhaDestroy();

  // The query text of a load with its %0..%3 filled.
  std::string MontarSQL(const std::string& texto, const std::string& filtro2, const std::string& filtro3 = {}) const;
  // The filter chain of the columns given (kind 2 for the organogram).
  struct TFiltro {
    const char* coluna;
    // A pointer to a member: the entry says which text of the configuration to read, not the text
    // itself, so a filter list can be written before the values are known.
    const std::string TnParametroConfig::*valor;
    // The default lets an ordinary column be listed with two values only; the organogram entry has
    // to give its 2.
    int tipo = 1;
  };
  std::string Filtros(std::initializer_list<TFiltro> filtros) const;
};

// The processors rely on getting the same loader at each call, with the cursors where the previous
// step left them.
TnmoxOConsultaCustoIndFolha& nMoxConsultaCustoIndFolha();
