#pragma once
// Reading the container's cursors in the pre-calculation: columns by
// position or by name of the current row, 0 / "" / zero date when the cursor
// is missing, empty, past its end or cleared by a search that found nothing.
// Internal to the pre-calculation's units.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"

class TCalculoContainer;

namespace precalculo_apoio {

inline bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active(); }
inline bool Aberto(const std::unique_ptr<pl::TnClientDataSet>& ds) { return Aberto(ds.get()); }

inline const pl::TField* Coluna(const pl::TnClientDataSet* ds, int i) {
  if (!Aberto(ds) || ds->IsEmpty() || ds->Eof() || i < 0 || i >= ds->FieldCount()) return nullptr;
  return ds->Fields(i);
}
inline const pl::TField* Coluna(const pl::TnClientDataSet* ds, std::string_view nome) {
  if (!Aberto(ds) || ds->IsEmpty() || ds->Eof()) return nullptr;
  return ds->FindField(nome);
}
// A column of a field map (see Colunas): the name was looked up when the map
// was bound; nullptr when the cursor lacks it.
inline const pl::TField* Coluna(const pl::TnClientDataSet* ds, const pl::MapField& m) {
  if (!Aberto(ds) || ds->IsEmpty() || ds->Eof()) return nullptr;
  return m.Field();
}

// The columns of a cursor read by name in the loops of the pre-calculation,
// looked up once per cursor instead of on every read: the dataset binds its
// map on first use and rebinds it whenever it is reopened with another
// layout, so a map never points at a column of an earlier layout. A missing
// cursor gets a map with no column bound (every read is absent).
template <class M>
M& Colunas(pl::TnClientDataSet* ds) {
  if (ds != nullptr) return ds->Map<M>();
  static M vazio;
  return vazio;
}
template <class M>
M& Colunas(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return Colunas<M>(ds.get());
}

// The work schedule's days.
struct TColunasEscala : pl::TFieldMap {
  pl::MapField CodigoEscala{this, "CodigoEscala"}, Data{this, "Data"}, CargaHorMensal{this, "CargaHorMensal"},
      CargaHorDiaria{this, "CargaHorDiaria"}, TabelaFeriado{this, "TabelaFeriado"},
      CodigoTabFeriado{this, "CodigoTabFeriado"}, CodigoHorario{this, "CodigoHorario"}, Turno{this, "Turno"};
};
// The intervals of the time tables.
struct TColunasHorario : pl::TFieldMap {
  pl::MapField CodigoHorario{this, "CodigoHorario"}, TipoHorario{this, "TipoHorario"},
      HoraEntrada{this, "HoraEntrada"}, HoraSaida{this, "HoraSaida"},
      IntraJornadaDiurna{this, "HORASINTRAJORDIURNA"}, IntraJornadaNoturna{this, "HORASINTRAJORNOTURNA"};
};
// The employees' leaves.
struct TColunasAfastamento : pl::TFieldMap {
  pl::MapField CODIGOEMPRESA{this, "CODIGOEMPRESA"}, CODIGOFUNCCONTR{this, "CODIGOFUNCCONTR"},
      CODIGOSIT{this, "CODIGOSIT"}, TIPOSIT{this, "TIPOSIT"}, DATAAFAST{this, "DATAAFAST"},
      DATATERMINO{this, "DATATERMINO"}, HORAAFAST{this, "HORAAFAST"}, HORATERMINO{this, "HORATERMINO"},
      QTDEHORAFALTA{this, "QTDEHORAFALTA"}, PERDEDSR{this, "PERDEDSR"}, DIASLICMEDICA{this, "DIASLICMEDICA"};
};

// A field read as a whole number as VarToIntDef reads its value; 32-bit
// integer columns read directly, the others through a Variant.
inline int IntDoCampo(const pl::TField& f) {
  const pl::TFieldType t = f.DataType();
  if (pl::IsIntegerFieldType(t) && t != pl::ftLargeint && t != pl::ftLongWord) return f.AsInteger();
  return pl::VarToIntDef(f.AsVariant(), 0);
}

template <class K>
int Int(const pl::TnClientDataSet* ds, const K& coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? IntDoCampo(*f) : 0;
}
template <class K>
int Int(const std::unique_ptr<pl::TnClientDataSet>& ds, const K& coluna) {
  return Int(ds.get(), coluna);
}
template <class K>
pl::TDateTime Data(const pl::TnClientDataSet* ds, const K& coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsDateTime() : 0.0;
}
template <class K>
pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, const K& coluna) {
  return Data(ds.get(), coluna);
}
template <class K>
std::string Texto(const pl::TnClientDataSet* ds, const K& coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsString() : std::string();
}
template <class K>
std::string Texto(const std::unique_ptr<pl::TnClientDataSet>& ds, const K& coluna) {
  return Texto(ds.get(), coluna);
}
// Minutes after midnight of a column that holds a time of day (TIME in the
// tables) or a count of minutes.
template <class K>
int Minutos(const pl::TnClientDataSet* ds, const K& coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  if (f == nullptr || f->IsNull()) return 0;
  if (pl::IsDateFieldType(f->DataType())) {
    const double dia = f->AsDateTime();
    return static_cast<int>(std::lround((dia - std::floor(dia)) * 1440.0)) % 1440;
  }
  return IntDoCampo(*f);
}
// A text column read as a whole number (0 when it is not one).
template <class K>
int TextoInt(const std::unique_ptr<pl::TnClientDataSet>& ds, const K& coluna) {
  return pl::StrToIntDef(pl::Trim(Texto(ds.get(), coluna)), 0);
}
template <class K>
int TextoInt(const pl::TnClientDataSet* ds, const K& coluna) {
  return pl::StrToIntDef(pl::Trim(Texto(ds, coluna)), 0);
}

// Key search by mode. Cursors are searched on their leading columns (the
// loaders' order): a cursor without an index of enough fields is indexed on
// the first `largura` columns (at least as many as the key). A cursor without
// rows finds nothing.
inline bool Buscar(pl::TnClientDataSet* ds, pl::TgkaTipo modo, const std::vector<pl::Variant>& chave,
                   int largura = 0) {
  if (!Aberto(ds) || ds->IsEmpty()) return false;
  const int necessarios = std::max(static_cast<int>(chave.size()), largura);
  const std::string indice = ds->GetIndexFieldNames();
  const int campos = indice.empty() ? 0 : static_cast<int>(std::count(indice.begin(), indice.end(), ';')) + 1;
  if (campos < necessarios && (ds->GetIndexName().empty() || campos > 0)) {
    std::string nomes;
    for (int i = 0; i < necessarios && i < ds->FieldCount(); ++i) nomes += (i ? ";" : "") + ds->Fields(i)->FieldName();
    ds->SetIndexFieldNames(nomes);
  }
  return ds->GotoKeyAproximado(modo, chave);
}
inline bool Buscar(const std::unique_ptr<pl::TnClientDataSet>& ds, pl::TgkaTipo modo,
                   const std::vector<pl::Variant>& chave, int largura = 0) {
  return Buscar(ds.get(), modo, chave, largura);
}

// The company's row of the payroll configuration; null when there is none.
pl::TnClientDataSet* CfgEmpresa(TCalculoContainer& c);

inline pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(d); }

}  // namespace precalculo_apoio
