#pragma once
// Exceptions the screen framework shows: a refused parameter item, a refused
// control or grid field, a feature this platform does not offer.
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace pl {

class TnpqParamItem;
class TnFraControle;
class TField;

// A parameter refused: the message belongs to one item (the host names its
// alias). Keeps the alias and caption, so it outlives the item.
class EnParam : public Exception {
 public:
  EnParam(const TnpqParamItem& item, const std::string& mensagem);
  EnParam(const TnpqParamItem* item, const std::string& mensagem);
  // An item known only by its alias (an alias the screen does not have).
  EnParam(std::string_view alias, const std::string& mensagem);

  const std::string& Alias() const noexcept { return alias_; }
  const std::string& Caption() const noexcept { return caption_; }

 private:
  std::string alias_;
  std::string caption_;
};

// A failure after the run kept part of its work (a file published and its
// number recorded, then a later step failed): the message says what stayed
// and what failed; the run ends with the exit code the screen gives.
class EnFalhaAposGravar : public Exception {
 public:
  EnFalhaAposGravar(const std::string& mensagem, int codigoSaida)
      : Exception(mensagem), codigo_(codigoSaida) {}
  int CodigoSaida() const noexcept { return codigo_; }

 private:
  int codigo_;
};

// A value refused by an item's edit control.
class EnFraControle : public Exception {
 public:
  EnFraControle(const TnFraControle& controle, const std::string& mensagem);
  const std::string& Alias() const noexcept { return alias_; }

 private:
  std::string alias_;
};

// A value refused in a grid field.
class EnField : public Exception {
 public:
  EnField(const TField& campo, const std::string& mensagem);
  EnField(std::string_view campo, const std::string& mensagem);
  const std::string& Campo() const noexcept { return campo_; }

 private:
  std::string campo_;
};

// A named object or item that is not there (the panel's item-not-found error).
class EItemNaoEncontrado : public Exception {
 public:
  using Exception::Exception;
};

// Browser, certificate and keystroke features of the desktop suite.
class ERecursoIndisponivel : public Exception {
 public:
  explicit ERecursoIndisponivel(std::string_view recurso);
  const std::string& Recurso() const noexcept { return recurso_; }

 private:
  std::string recurso_;
};

}  // namespace pl
