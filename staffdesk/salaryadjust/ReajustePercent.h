#pragma once
// The percentage salary adjustment of the wizard pages, done by small
// operation objects, one per adjustment type, all behind one interface: the
// parameters record read from a panel, the selection filter of its queries,
// the field maps of the band grid and of the base-salary cursor, and the
// factory that gives the operation of a type code (found through the
// dependency container).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace pl {
class TnpqDovodOroza;
class ITreeMessager;
}  // namespace pl

namespace staffdesk {

// The type codes of the adjustment; 5 has no operation.
enum class TnTipoReajuste : int {
  trRemover = 0,
  trReajustar = 1,
  trSubstituir = 2,
  trSubstituirFaixas = 3,
  trCarregarRascunho = 4,
  trEfetivarReajuste = 6,
};

// The kinds of field a parameters record may hold.
enum class TnTipoCampoParam { tcInteiro, tcTexto, tcData, tcMoeda, tcOutro };

// A record whose fields are filled from the panel items "p" + field name.
class TnMoxOGenericParams {
 public:
  virtual ~TnMoxOGenericParams() = default;
  // Fills the fields from the panel: an absent item keeps the field's
  // initial value; texts without surrounding blanks; a text that is no date
  // leaves a date at 0.
  void Ler(const pl::TnpqDovodOroza& painel);

 protected:
  struct Campo {
    const char* Nome;
    TnTipoCampoParam Tipo;
    void* Valor;
  };
  // The fields in declaration order.
  virtual std::vector<Campo> Campos() = 0;
};

class TReajustePercentParams : public TnMoxOGenericParams {
 public:
  TReajustePercentParams() = default;
  explicit TReajustePercentParams(const pl::TnpqDovodOroza* painel) {
    if (painel) Ler(*painel);
  }

  std::string EmpresasLote;
  int CodigoLote = 0;
  pl::TDateTime Data = 0;
  int CodigoMotivo = 0;
  pl::TDateTime DataEfeito = 0;
  std::string DescrSal;
  int TipoReajuste = 0;
  std::string Normativo, Admitido, Demitido, AtuSal, AtuCompl, AtuAntec;
  int OndeAtu = 0;
  int Arredondar = 0;
  double SalarioAnterior = 0;
  int Operador = 0;
  double NovoSalario = 0;
  int CodigoGrupoProc = 0;
  std::string Empresas, Estabs, Organs;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  std::string Funcs, CodigoProfTipoAula, Sinds, TiposContrs, CodigoCargo, CodigoEscala;

 protected:
  std::vector<Campo> Campos() override;
};

// The companies of the selection: the processing group's joined with Empresas.
std::string EmpresasReajuste(const TReajustePercentParams& p);

// The selection filter of the adjustment's queries, "%0:s" standing for
// `alias`. Sinds, TiposContrs, CodigoCargo and CodigoEscala become their SQL
// conditions in the record on the first call; later calls reuse them.
std::string MontarFiltroReajuste(TReajustePercentParams& p, std::string_view alias);

// Yes value of the record's yes/no texts ("1").
bool SimReajuste(std::string_view valor);

// Field maps.
class TMapIntervalo : public pl::TFieldMap {
 public:
  pl::MapField SALINICIAL{this, "SALINICIAL"}, SALFINAL{this, "SALFINAL"}, PERCSAL{this, "PERCSAL"},
      VALORSAL{this, "VALORSAL"}, PERCCOMPL{this, "PERCCOMPL"}, VALORCOMPL{this, "VALORCOMPL"},
      PERCANTEC{this, "PERCANTEC"}, VALORANTEC{this, "VALORANTEC"};
};
class TMapFuncSalario : public pl::TFieldMap {
 public:
  pl::MapField CODIGOEMPRESA{this, "CODIGOEMPRESA"}, CODIGOFUNCCONTR{this, "CODIGOFUNCCONTR"},
      DATAINICIAL{this, "DATAINICIAL"}, VALORSAL{this, "VALORSAL"}, COMPLSAL{this, "COMPLSAL"},
      ANTECSAL{this, "ANTECSAL"}, SALCARNE{this, "SALCARNE"}, TIPOSALARIO{this, "TIPOSALARIO"}, SEQ{this, "SEQ"},
      DATAEFEITO{this, "DATAEFEITO"}, CODIGOESTAB{this, "CODIGOESTAB"}, CLASSIFORGAN{this, "CLASSIFORGAN"},
      CODIGOPROFTIPOAULA{this, "CODIGOPROFTIPOAULA"}, DESCRPROFTIPOAULA{this, "DESCRPROFTIPOAULA"},
      VALORAULA{this, "VALORAULA"};
};
// A map is asked from its dataset (ds.Map<TMapIntervalo>()): bound on first use and kept by it.

// An operation of the adjustment. The setters return the object itself.
class IReajustePercentTipo : public std::enable_shared_from_this<IReajustePercentTipo> {
 public:
  virtual ~IReajustePercentTipo() = default;
  virtual std::shared_ptr<IReajustePercentTipo> SetParams(TReajustePercentParams* params) = 0;
  virtual std::shared_ptr<IReajustePercentTipo> SetClientDataSet(pl::TnClientDataSet* ds) = 0;
  virtual std::shared_ptr<IReajustePercentTipo> SetTreeView(pl::ITreeMessager* arvore) = 0;
  virtual void Executar() = 0;
};

class IReajustePercentFactory {
 public:
  virtual ~IReajustePercentFactory() = default;
  // Raises for a code without an operation.
  virtual std::shared_ptr<IReajustePercentTipo> Criar(int tipo) = 0;
};

// The factory registered in the dependency container (the container's two
// messages when it is not registered or gives another interface).
std::shared_ptr<IReajustePercentFactory> ReajustePercentFactory();

}  // namespace staffdesk
