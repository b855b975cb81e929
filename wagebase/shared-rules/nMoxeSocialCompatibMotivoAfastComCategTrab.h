#pragma once
// Which eSocial worker categories each eSocial leave motive admits. Motive
// and category are their eSocial codes.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Variant.h"

class TnMoxeSocialCompatibMotivoAfastComCategTrab {
 public:
  TnMoxeSocialCompatibMotivoAfastComCategTrab();
  ~TnMoxeSocialCompatibMotivoAfastComCategTrab();
  TnMoxeSocialCompatibMotivoAfastComCategTrab(const TnMoxeSocialCompatibMotivoAfastComCategTrab&) = delete;
  TnMoxeSocialCompatibMotivoAfastComCategTrab& operator=(const TnMoxeSocialCompatibMotivoAfastComCategTrab&) =
      delete;

  // A motive without a row admits every category; motive 22 admits every
  // category before the simplified eSocial environment's date.
  bool ValidarCategeSocial(std::int32_t AMotivo, std::int32_t ACategoria, pl::TDateTime AData);

  // Motive -> admitted categories; empty until the first validation.
  const std::map<std::int32_t, std::vector<std::int32_t>>& TabelaRegras() const { return FTabelaRegras; }

 private:
  void MontarTabela();
  std::map<std::int32_t, std::vector<std::int32_t>> FTabelaRegras;
};

// The process-wide instance, created on first use.
TnMoxeSocialCompatibMotivoAfastComCategTrab& TnUtilCompatibMotivoAfastComCategTrab();
