// Field maps: members bound to a dataset's fields by column name.
#include "platform/data/ClientDataSet.h"

namespace pl {

namespace {
// Never destroyed: maps of other units may die after this unit's statics.
std::vector<TFieldMap::TAoDestruirMapa>& AoDestruirMapas() {
  static auto* lista = new std::vector<TFieldMap::TAoDestruirMapa>();
  return *lista;
}
}  // namespace

TFieldMap::~TFieldMap() {
  for (TAoDestruirMapa f : AoDestruirMapas()) f(this);
}

void TFieldMap::AoDestruir(TAoDestruirMapa f) { AoDestruirMapas().push_back(f); }

MapField::MapField(TFieldMap* owner, const char* name) : name_(name ? name : "") {
  if (owner) owner->members_.push_back(this);
}

TField& MapField::Get() const {
  if (!field_)
    throw EDataSetError(std::string("Campo ") + name_ + " do mapa não tem coluna correspondente no conjunto de dados");
  return *field_;
}

void TnFieldMapper::MapearFields(TnClientDataSet& ds, TFieldMap& map) const {
  for (MapField* m : map.Members()) m->Bind(ds.FindField(m->Name()));
}

TnFieldMapper& FieldMapper() {
  static TnFieldMapper mapper;
  return mapper;
}

}  // namespace pl
