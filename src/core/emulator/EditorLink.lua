-- Brickyard's link to FCEUX. The editor starts FCEUX with this script on a
-- copy of the image, in a private folder of its own, and sends it commands
-- there: each command file is written whole under another name and renamed,
-- and so is each acknowledgement the script writes back. The editor writes
-- the line that names the folder above this text.
--
-- A command, one item a line, numbers in decimal:
--   brickyard-link 1          the format
--   sequence N                greater than the one before
--   rom OFFSET HEX            bytes for the image from a file offset
--   restart poweron|softreset|none
--   input FRAMES BUTTONS      pad 1 from the restart on; BUTTONS is none
--                             or names joined by +
--   set-at FRAME              when the ram lines are written
--   ram ADDRESS VALUE
--   screenshot                the screen afterwards, into screen.png
--   end
-- The acknowledgement: "brickyard-link-ack 1", "sequence N", "end".

local polled = 0
local done = 0
local settle = 2 -- frames for the game to draw what it was given

local function read_command()
    local file = io.open(channel .. "command", "rb")
    if not file then
        return nil
    end
    local text = file:read("*a")
    file:close()
    local command = { writes = {}, input = {}, ram = {}, restart = "none", set_at = 0 }
    local format = false
    local ended = false
    for line in text:gmatch("[^\n]+") do
        local word, rest = line:match("^(%S+)%s*(.-)%s*$")
        if word == "brickyard-link" then
            format = rest == "1"
        elseif word == "sequence" then
            command.sequence = tonumber(rest)
        elseif word == "rom" then
            local at, hex = rest:match("^(%d+)%s+(%x+)$")
            table.insert(command.writes, { at = tonumber(at), hex = hex })
        elseif word == "restart" then
            command.restart = rest
        elseif word == "input" then
            local frames, buttons = rest:match("^(%d+)%s+(%S+)$")
            table.insert(command.input, { frames = tonumber(frames), buttons = buttons })
        elseif word == "set-at" then
            command.set_at = tonumber(rest)
        elseif word == "ram" then
            local address, value = rest:match("^(%d+)%s+(%d+)$")
            table.insert(command.ram, { address = tonumber(address), value = tonumber(value) })
        elseif word == "screenshot" then
            command.screenshot = true
        elseif word == "end" then
            ended = true
        end
    end
    if not format or not ended or not command.sequence or command.sequence <= done then
        return nil
    end
    return command
end

local function pad(buttons)
    local held = {}
    if buttons ~= "none" then
        for name in buttons:gmatch("[^+]+") do
            if name == "a" or name == "b" then
                name = name:upper()
            end
            held[name] = true
        end
    end
    return held
end

-- Windows renames over no file: there the old one goes first.
local function replace(part, name)
    if not os.rename(part, name) then
        os.remove(name)
        os.rename(part, name)
    end
end

local function acknowledge(sequence)
    local part = channel .. "ack.part"
    local file = io.open(part, "wb")
    file:write("brickyard-link-ack 1\nsequence " .. sequence .. "\nend\n")
    file:close()
    replace(part, channel .. "ack")
end

local function apply(command)
    for _, run in ipairs(command.writes) do
        for i = 0, #run.hex / 2 - 1 do
            rom.writebyte(run.at + i, tonumber(run.hex:sub(2 * i + 1, 2 * i + 2), 16))
        end
    end
    if command.restart == "poweron" then
        emu.poweron()
    elseif command.restart == "softreset" then
        emu.softreset()
    end
    if command.restart ~= "none" then
        -- The frame-by-frame part: pad steps from the restart on, the RAM
        -- bytes at their frame, then a few frames to draw.
        local frame = 0
        local last = command.set_at
        local steps = {}
        for _, step in ipairs(command.input) do
            for _ = 1, step.frames do
                table.insert(steps, step.buttons)
            end
        end
        if #steps > last then
            last = #steps
        end
        while frame <= last + settle do
            if frame == command.set_at then
                for _, byte in ipairs(command.ram) do
                    memory.writebyte(byte.address, byte.value)
                end
            end
            if steps[frame + 1] then
                joypad.set(1, pad(steps[frame + 1]))
            end
            emu.frameadvance()
            frame = frame + 1
        end
    end
    if command.screenshot then
        gui.savescreenshotas(channel .. "screen.part.png")
        emu.frameadvance()
        emu.frameadvance()
        replace(channel .. "screen.part.png", channel .. "screen.png")
    end
    done = command.sequence
    acknowledge(done)
end

while true do
    polled = polled + 1
    if polled % 3 == 0 then
        local command = read_command()
        if command then
            apply(command)
        end
    end
    emu.frameadvance()
end
