#pragma once
// The single holder of the multiple-employment dictionaries of the process.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "wagecore/calculation-input/nMoxCalculoRecord.h"

// A dictionary of the holder keyed by text that also keeps its entries
// reachable by the CPF the key holds, so that an employee reads only the
// entries of its own CPF. Entries are never removed one by one.
template <class V>
class TnListaPorCpf {
 public:
  using TMapa = std::unordered_map<std::string, V>;
  using TEntrada = typename TMapa::value_type;
  using TCpfDaChave = std::string_view (*)(std::string_view);
  explicit TnListaPorCpf(TCpfDaChave cpfDaChave) : cpfDaChave_(cpfDaChave) {}

  V& operator[](const std::string& chave) {
    auto [it, novo] = mapa_.try_emplace(chave);
    if (novo) porCpf_[std::string(cpfDaChave_(chave))].push_back(&*it);
    return it->second;
  }
  typename TMapa::iterator find(const std::string& chave) { return mapa_.find(chave); }
  typename TMapa::const_iterator find(const std::string& chave) const { return mapa_.find(chave); }
  typename TMapa::iterator begin() { return mapa_.begin(); }
  typename TMapa::iterator end() { return mapa_.end(); }
  typename TMapa::const_iterator begin() const { return mapa_.begin(); }
  typename TMapa::const_iterator end() const { return mapa_.end(); }
  std::size_t size() const noexcept { return mapa_.size(); }
  bool empty() const noexcept { return mapa_.empty(); }
  void clear() {
    mapa_.clear();
    porCpf_.clear();
  }
  // The entries of one CPF in the order they were created.
  const std::vector<TEntrada*>& DoCpf(const std::string& cpf) const {
    static const std::vector<TEntrada*> vazia;
    auto it = porCpf_.find(cpf);
    return it == porCpf_.end() ? vazia : it->second;
  }

 private:
  TCpfDaChave cpfDaChave_;
  TMapa mapa_;  // node-based: the pointers of the index stay valid
  std::unordered_map<std::string, std::vector<TEntrada*>> porCpf_;
};

class TnCalculoMultiploVinculo {
 public:
  TnCalculoMultiploVinculo();
  ~TnCalculoMultiploVinculo();
  TnCalculoMultiploVinculo(const TnCalculoMultiploVinculo&) = delete;
  TnCalculoMultiploVinculo& operator=(const TnCalculoMultiploVinculo&) = delete;

  // Text keys are made by the container's multiple-employment key routines.
  // Key "order;CPF".
  TnListaPorCpf<TnFaixaMultVincOutrasBase> FListaBaseINSSTerceiroEForaTovaris;
  std::unordered_map<std::string, TnFaixaINSSMultVinc> FListaFaixaINSSMultVinc;
  // Created and cleared by the run; no entry is ever added.
  std::unordered_map<TnChaveMultiploVinculoIRRF, double> FListaIRRFMultVinc;
  std::unordered_map<TnChaveMultiploVinculoForaT, TnFaixaMultVincOutrasBase> FListaIRRFMultVincForaTovaris;
  std::unordered_map<std::string, double> FListaSalFamiliaMultVinc;
  // Key "structure|CPF|order|company|contract".
  TnListaPorCpf<TnBaseINSSMultiVinculadoOrdemCalculo> FListaBaseINSSMultiVinculadoOrdemCalculo;
};

// The process's single object, created on the first call. Its dictionaries
// keep their entries from one run to the next until the run clears them.
TnCalculoMultiploVinculo& CalculoMultiploVinculo();
