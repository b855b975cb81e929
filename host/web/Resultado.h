#pragma once
// A run's result (`folha run --json`, its notices and messages) read with
// bounded memory, whatever its size: a sheet of many rows writes notices by
// the hundred thousand, which the server neither holds nor serves. Each list
// of notices keeps its first ones, those of error, warning and
// inconsistency, and its last ones; the others are told by one notice in
// their place ("… e mais N avisos …"). Texts are cut past a size; the
// result's list of files (the server lists the folder itself) is left out.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>

namespace web {

struct TLimitesResultado {
  std::size_t AvisosPorLista = 200;  // the first ones of a list (as many again of error and warning)
  std::size_t UltimosPorLista = 20;  // and its last ones
  std::uint64_t BytesPorArvore = 1024 * 1024;  // of "tree", and again of "messages"
  std::size_t Texto = 16 * 1024;               // bytes of one text
};

struct TResultadoLido {
  nlohmann::ordered_json Resultado;  // discarded when the input is no JSON
  bool Cortado = false;              // something was left out: the input is larger than Resultado
};

TResultadoLido LerResultado(std::istream& in, const TLimitesResultado& l);

}  // namespace web
