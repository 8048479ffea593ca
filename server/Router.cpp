// SPDX-License-Identifier: MIT
#include "server/Router.h"

#include "base/Log.h"

#include <httplib.h>

#include <cctype>
#include <exception>

namespace backend {
namespace {

constexpr std::string_view formType = "application/x-www-form-urlencoded";

void Answer(httplib::Response& response, const Envelope& envelope)
{
    response.status = 200;
    response.set_content(envelope.Body(), "application/json");
}

bool IsForm(const httplib::Request& request)
{
    std::string type = request.get_header_value("Content-Type");
    if (type.size() < formType.size()) {
        return false;
    }
    for (std::size_t i = 0; i < formType.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(type[i])) != formType[i]) {
            return false;
        }
    }
    return type.size() == formType.size() || type[formType.size()] == ';' || type[formType.size()] == ' ';
}

void Report(const std::string& path, const Envelope& envelope)
{
    if (!envelope.success()) {
        engine::Log::Info("Router: {} refused: {}", path, envelope.message());
    }
}

} // namespace

Router::Router(httplib::Server& httpServer) : server(httpServer)
{
    httplib::Server::HandlerWithResponse onError = [](const httplib::Request& request,
                                                      httplib::Response& response) {
        engine::Log::Info("Router: {} {} refused: HTTP {}", request.method, request.path, response.status);
        Answer(response, Envelope::Refuse(Refusal::Request));
        return httplib::Server::HandlerResponse::Handled;
    };
    server.set_error_handler(std::move(onError));
    server.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr thrown) {
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception& exception) {
                what = exception.what();
            } catch (...) {
            }
            engine::Log::Error("Router: {} failed: {}", request.path, what);
            Answer(response, Envelope::Refuse(Refusal::Server));
        });
}

void Router::Post(const std::string& path, Operation operation)
{
    PostFrom(path, [operation = std::move(operation)](const FormFields& fields, const std::string&) {
        return operation(fields);
    });
}

void Router::PostFrom(const std::string& path, OperationFrom operation)
{
    // The body is read here rather than by the HTTP library, whose own reading refuses any form body of
    // more than a few kilobytes: a saved game is larger than that. The overall size limit still holds.
    httplib::Server::HandlerWithContentReader handler =
        [path, operation = std::move(operation)](const httplib::Request& request, httplib::Response& response,
                                                 const httplib::ContentReader& reader) {
            Envelope envelope = Envelope::Refuse(Refusal::Request);
            if (!IsForm(request)) {
                // Read to the end all the same, so the connection stays usable; a multipart body needs the
                // library's multipart reader, the plain one throws on it.
                if (request.is_multipart_form_data()) {
                    reader([](const httplib::MultipartFormData&) { return true; },
                           [](const char*, std::size_t) { return true; });
                } else {
                    reader([](const char*, std::size_t) { return true; });
                }
                Report(path, envelope);
                Answer(response, envelope);
                return;
            }
            std::string body;
            bool read = reader([&body](const char* data, std::size_t length) {
                body.append(data, length);
                return true;
            });
            if (read) {
                engine::Result<FormFields> fields = FormFields::Parse(body);
                if (fields) {
                    envelope = operation(*fields, request.remote_addr);
                }
            }
            Report(path, envelope);
            Answer(response, envelope);
        };
    server.Post(path, std::move(handler));
}

void Router::Get(const std::string& path, std::function<Envelope()> operation)
{
    server.Get(
        path, [path, operation = std::move(operation)](const httplib::Request&, httplib::Response& response) {
            Envelope envelope = operation();
            Report(path, envelope);
            Answer(response, envelope);
        });
}

} // namespace backend
