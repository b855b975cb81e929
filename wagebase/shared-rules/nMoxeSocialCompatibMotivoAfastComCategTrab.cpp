#include "wagebase/shared-rules/nMoxeSocialCompatibMotivoAfastComCategTrab.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/Utilitarios.h"
#include "wagebase/shared-rules/nMoxORelacEventoIncid.h"

namespace {

TnMoxeSocialCompatibMotivoAfastComCategTrab* gCompatibMotivoAfastComCategTrab = nullptr;

// Categories listed one by one, plus whole ranges [first, last].
std::vector<std::int32_t> Categorias(std::initializer_list<std::pair<std::int32_t, std::int32_t>> faixas) {
  std::vector<std::int32_t> r;
  for (const auto& [de, ate] : faixas)
    for (std::int32_t c = de; c <= ate; ++c) r.push_back(c);
  return r;
}

}  // namespace

TnMoxeSocialCompatibMotivoAfastComCategTrab::TnMoxeSocialCompatibMotivoAfastComCategTrab() = default;

TnMoxeSocialCompatibMotivoAfastComCategTrab::~TnMoxeSocialCompatibMotivoAfastComCategTrab() {
  pl::DesRegistrarUtilitarios(this);
}

void TnMoxeSocialCompatibMotivoAfastComCategTrab::MontarTabela() {
  const auto contribuintes = Categorias({{301, 313}, {410, 410}});
  const auto empregadosEServidores = Categorias({{101, 108}, {111, 111}, {301, 313}});
  const auto empregados = Categorias({{101, 108}, {111, 111}});
  for (int m : {5, 10, 40}) FTabelaRegras[m] = contribuintes;
  for (int m : {6, 13, 22, 28}) FTabelaRegras[m] = empregadosEServidores;
  for (int m : {12, 26, 27, 37}) FTabelaRegras[m] = empregados;
  FTabelaRegras[14] = Categorias({{101, 108}, {111, 111}, {301, 303}, {306, 307}, {309, 310}, {312, 312}});
  FTabelaRegras[24] = Categorias({{101, 108}, {111, 111}, {201, 202}, {301, 313}, {721, 721}});
  FTabelaRegras[31] = Categorias({{301, 301}, {307, 307}});
  FTabelaRegras[34] = Categorias({{201, 202}});
  FTabelaRegras[38] = Categorias({{201, 202}});
  FTabelaRegras[36] = Categorias({{303, 304}});
  FTabelaRegras[39] = Categorias({{101, 101}, {301, 313}, {410, 410}});
}

bool TnMoxeSocialCompatibMotivoAfastComCategTrab::ValidarCategeSocial(std::int32_t AMotivo, std::int32_t ACategoria,
                                                                      pl::TDateTime AData) {
  if (FTabelaRegras.empty()) MontarTabela();
  if (AMotivo == 22 && std::floor(AData) < std::floor(DataAmbienteProducaoSimplificado())) return true;
  auto it = FTabelaRegras.find(AMotivo);
  if (it == FTabelaRegras.end()) return true;
  return std::find(it->second.begin(), it->second.end(), ACategoria) != it->second.end();
}

TnMoxeSocialCompatibMotivoAfastComCategTrab& TnUtilCompatibMotivoAfastComCategTrab() {
  return *pl::CriarUtilitarios(gCompatibMotivoAfastComCategTrab);
}
